#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Enum.h"

namespace Engine {

/// A place in a rectangle.
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
DESCRIBE_ENUM(Pivot, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 Fractions(Pivot pivot) {
    return Vec2(int(pivot) % 3, int(pivot) / 3) / 2.0f;
}

}  // namespace Engine
