#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class UIWidget;

/// Takes points of a flat space to another.
struct Affine {
    glm::mat2 linear{1};
    Vec2 offset;

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }

    /// The upright rectangle round the moved one.
    Rect Bounds(const Rect& rect) const;
};

/// Where and how a widget shows on the screen.
struct Placement {
    const UIWidget* widget = nullptr;
    Affine toScreen;  // from the widget's space to pixels
    Rect clip;        // pixels
    float alpha = 1;
    float resolution = 1;  // pixels per UI unit of an unscaled widget
    int layer = 0;
    int depth = 0;
};

/// The visible widgets of all roots, from back to front.
std::vector<Placement> PlaceScreenWidgets();

/// The same for the panels that stand in the world.
std::vector<Placement> PlaceWorldWidgets();

}  // namespace Engine
