#include "engine/camera/VirtualCamera.h"

#include <limits>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

constexpr float LeftAfterDamping = 0.01f;
constexpr float SmallestShare = 0.05f;

float DampedShare(float damping, float deltaTime) {
    return damping > 0 ? 1 - std::pow(LeftAfterDamping, deltaTime / damping) : 1;
}

}  // namespace

void VirtualCamera::Advance(float deltaTime) {
    Approach(DampedShare(damping, deltaTime), DampedShare(composer.damping, deltaTime));
}

void VirtualCamera::Settle() {
    Approach(1, 1);
}

void VirtualCamera::Approach(float moveShare, float turnShare) {
    Object& object = GetObject();
    if (const std::optional<Vec3> anchor = follow ? follow->Position() : FramingPosition()) {
        object.SetPosition(Lerp(object.Position(), *anchor + followOffset, moveShare));
    }
    if (lookAt) {
        const Vec3 onScreen((composer.screenPosition * 2.0f - 1.0f) * HalfExtent(), 1);
        const Quat centered = LookRotation(lookAt->Position() + composer.targetOffset - object.Position());
        object.SetRotation(Slerp(object.Rotation(), centered * glm::inverse(LookRotation(onScreen)), turnShare));
    }
}

Vec2 VirtualCamera::HalfExtent() const {
    return Camera::HalfExtentOf(fieldOfView);
}

std::optional<Vec3> VirtualCamera::FramingPosition() {
    if (!framing.group) return std::nullopt;
    framing.group->Collect(_balls);
    if (_balls.empty()) return std::nullopt;

    // In the camera's axes, each edge of the frame is a plane through the eye, slid inward until it touches a ball.
    // The frame need not be centred, so opposite edges have slopes of their own.
    const glm::mat3 axes = glm::mat3_cast(GetObject().Rotation());
    const Vec2 spread = HalfExtent() * glm::max(framing.screenShare, SmallestShare);
    const Vec2 aim = (framing.screenPosition * 2.0f - 1.0f) * HalfExtent();
    const Vec2 highSlope = aim + spread, lowSlope = aim - spread;
    const Vec2 highSlant = glm::sqrt(1.0f + highSlope * highSlope), lowSlant = glm::sqrt(1.0f + lowSlope * lowSlope);
    constexpr float Far = std::numeric_limits<float>::max();
    Vec2 high(-Far), low(Far);
    float nearest = Far, farthest = -Far;
    for (const TargetGroup::Ball& ball : _balls) {
        const Vec3 point = ball.center * axes;
        high = glm::max(high, Vec2(point) + ball.radius * highSlant - highSlope * point.z);
        low = glm::min(low, Vec2(point) - ball.radius * lowSlant - lowSlope * point.z);
        nearest = std::min(nearest, point.z);
        farthest = std::max(farthest, point.z);
    }

    // Opposite planes cross where the eye must be; it stands behind both crossings, midway between each pair.
    const Vec2 crossing = (low - high) / (2.0f * spread);
    const float middle = (nearest + farthest) / 2;
    const float fit = middle - std::min(crossing.x, crossing.y);
    const float eye = middle - std::max(framing.minDistance, std::min(fit, framing.maxDistance));
    return axes * Vec3((low + high) / 2.0f + aim * eye, eye);
}

}  // namespace Engine
