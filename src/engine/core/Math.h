#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: x right, y up, z away from the player. Angles in this interface are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline const Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at those fractions of the width and height, from `min`.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a weight above 1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float weight) {
    return from + (to - from) * weight;
}

inline float SqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The same point on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

/// Equal within a millionth of the larger value.
bool Approximately(float a, float b);

/// These hold the result to the range of `int`; what is not a number gives 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);  // halves go to the even neighbour

float MoveTowards(float from, float to, float maxStep);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// The weight is held to 0..1.
Quat Slerp(Quat from, Quat to, float weight);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
