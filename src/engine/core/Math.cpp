/*
 * Implements the vector, rounding and rotation helpers, with defined results for awkward input
 * such as zero vectors, parallel axes, half turns and numbers beyond `int`. Rotations built from
 * directions go through Normalized, whose zero result marks a vector without a direction.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

/// Some direction at a right angle to `direction`.
Vec3 Perpendicular(Vec3 direction) {
    // Up is useless near the y axis, where the cross product shrinks to zero, so Forward steps in.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec3(0);
}

bool Approximately(float a, float b) {
    // Without the floor two zeros would compare 0 < 0 and count as different.
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Floor);
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamping needs double: as a float the largest `int` rounds up to 2147483648, which no longer
    // fits.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    const bool looksAlongY = std::abs(m[2].y) > 0.99999f;
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll is 0.
    if (looksAlongY) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Perpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the quaternion below shrinks to zero and cannot be normalised; any
    // perpendicular axis serves for the half turn.
    if (cosine < -0.99999f) return AngleAxis(180, Perpendicular(a));
    // Normalising halves the angle: a right angle gives (1, axis), which becomes (0.707, 0.707
    // axis), a turn of 90 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float weight) {
    return weight >= 1 ? to : glm::normalize(glm::slerp(from, to, std::max(weight, 0.0f)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
