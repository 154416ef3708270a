#pragma once

#include "engine/core/Math.h"

/// The drawing surface in pixels, with the origin at the bottom left.
namespace Engine::Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}

/// What no notch or system bar covers.
Rect SafeArea();

/// For the platform. A new size makes the whole screen safe again.
void SetSize(int width, int height);
void SetSafeArea(Rect area);

}  // namespace Engine::Screen
