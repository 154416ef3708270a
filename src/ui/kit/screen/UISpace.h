#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/UIWidget.h"
#include "framework/Namespaces.h"

namespace Brackwater {

// UI space is the local space of any full-screen view: the origin at the screen's centre, y up, in UI units.

/// The screen's size in UI units, rounded up.
Vec2 UISize();

/// Where the main camera shows a point of the world. Its depth is dropped, also behind the camera.
Vec3 ConvertToUICoordinates(Vec3 worldPosition);

/// The part of the view that a box of the world shows on, the box being along the world's axes: the rectangle round
/// where its eight corners are on the screen.
Rect ConvertToUIRect(Vec3 center, Vec3 extents);

/// Where an object of the UI stands, however deep it is nested.
Vec3 UIPositionOf(const Object& object);

/// Where a widget lies, however deep it is nested; it is taken to be upright.
Rect UIRectOf(const UIWidget& widget);

/// Where a widget is drawn, however it is scaled or turned: in pixels from the bottom left.
Rect ScreenRectOf(const UIWidget& widget);

/// What the widgets of the tree that can be seen cover on the screen, however they are scaled or turned: in pixels from
/// the bottom left. None when nothing of it shows.
std::optional<Rect> CoveredOnScreen(Object& tree);

}  // namespace Brackwater
