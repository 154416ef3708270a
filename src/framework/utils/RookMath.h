#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Utils {

namespace RookMath {

/// Both ends are excluded.
inline bool InRange(float value, float lower, float upper) {
    return lower < value && value < upper;
}

inline bool Equal(float a, float b, float tolerance = 0.00001f) {
    return std::abs(a - b) <= tolerance;
}

/// Not clamped. Unlike the engine's `Lerp`, it gives exactly `upper` at 1.
template <class T>
T Lerp(T lower, T upper, float weight) {
    return (1 - weight) * lower + weight * upper;
}

inline float Distance(Vec2 a, Vec2 b = {}) {
    return glm::distance(a, b);
}

}  // namespace RookMath

/// Directions in the plane, counted from the x axis towards the y axis.
namespace RookAngle {

inline float BetweenRad(Vec2 point) {
    return std::atan2(point.y, point.x);
}
inline float BetweenRad(Vec2 from, Vec2 to) {
    return BetweenRad(to - from);
}
inline float BetweenDeg(Vec2 point) {
    return glm::degrees(BetweenRad(point));
}
inline float BetweenDeg(Vec2 from, Vec2 to) {
    return BetweenDeg(to - from);
}

/// The shorter way round; the result lies in -180..180.
inline float LerpDeg(float lower, float upper, float weight) {
    if (std::abs(lower - upper) > 180) upper += lower <= upper ? -360 : 360;
    const float angle = Engine::Lerp(lower, upper, weight);
    const float turn = std::fmod(std::abs(angle), 360.0f);
    return (turn > 180 ? turn - 360 : turn) * (angle < 0 ? -1 : 1);
}

}  // namespace RookAngle

namespace Vector2Extension {

inline Vec2 SetX(Vec2 v, float x) {
    return {x, v.y};
}
inline Vec2 SetY(Vec2 v, float y) {
    return {v.x, y};
}

/// Halves go to the even neighbour.
inline Vec2 Round(Vec2 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}

/// Cuts toward zero: -1.5 gives -1.
inline Vec2 Floor(Vec2 v) {
    return glm::trunc(v);
}

}  // namespace Vector2Extension

namespace TextureExtension {

/// The rectangle at (x, y) that a texture of that size covers.
inline Rect GetRect(Vec2 textureSize, float x = 0, float y = 0, float scale = 1) {
    return {{x, y}, Vec2(x, y) + textureSize * scale};
}

}  // namespace TextureExtension
}  // namespace Rookery::inline Utils
