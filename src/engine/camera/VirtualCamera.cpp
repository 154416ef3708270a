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
        if (framing.group) KeepGroupInView();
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
    framing.group->Collect(_balls, TargetGroup::Extent::Body);
    if (_balls.empty()) return std::nullopt;

    const glm::mat3 axes = glm::mat3_cast(GetObject().Rotation());
    const Edges edges = Touch(axes, framing.screenShare, framing.screenPosition);
    const Vec2 crossing = edges.Crossing();
    const float fit = edges.middle - std::min(crossing.x, crossing.y);
    const float eye = edges.middle - std::max(framing.minDistance, std::min(fit, framing.maxDistance));
    return axes * Vec3((edges.low + edges.high) / 2.0f + edges.aim * eye, eye);
}

// In the camera's axes, each edge of the frame is a plane through the eye, slid inward until it touches a ball. The
// frame need not be centred, so opposite edges have slopes of their own. Opposite planes cross where the eye must be
// for a tight fit; it may stand farther back, between the two.
VirtualCamera::Edges VirtualCamera::Touch(const glm::mat3& axes, Vec2 share, Vec2 position) const {
    Edges edges{.aim = (position * 2.0f - 1.0f) * HalfExtent(),
                .spread = HalfExtent() * glm::max(share, SmallestShare)};
    const Vec2 highSlope = edges.aim + edges.spread, lowSlope = edges.aim - edges.spread;
    const Vec2 highSlant = glm::sqrt(1.0f + highSlope * highSlope), lowSlant = glm::sqrt(1.0f + lowSlope * lowSlope);
    constexpr float Far = std::numeric_limits<float>::max();
    edges.high = Vec2(-Far);
    edges.low = Vec2(Far);
    float nearest = Far, farthest = -Far;
    for (const TargetGroup::Ball& ball : _balls) {
        const Vec3 point = ball.center * axes;
        edges.high = glm::max(edges.high, Vec2(point) + ball.radius * highSlant - highSlope * point.z);
        edges.low = glm::min(edges.low, Vec2(point) - ball.radius * lowSlant - lowSlope * point.z);
        nearest = std::min(nearest, point.z);
        farthest = std::max(farthest, point.z);
    }
    edges.middle = (nearest + farthest) / 2;
    return edges;
}

// Steps back until the group fits within the limit, then sideways until it is inside it. The frame is composed round
// the members' bodies, but the limit holds all of each, with what it carries.
void VirtualCamera::KeepGroupInView() {
    framing.group->Collect(_balls, TargetGroup::Extent::Whole);
    if (_balls.empty()) return;
    const glm::mat3 axes = glm::mat3_cast(GetObject().Rotation());
    const Edges edges = Touch(axes, framing.screenLimit, framing.limitPosition);
    const Vec2 crossing = edges.Crossing();
    Vec3 eye = GetObject().Position() * axes;
    eye.z = std::min({eye.z, crossing.x, crossing.y});
    const Vec2 side = glm::clamp(Vec2(eye), edges.high + (edges.aim + edges.spread) * eye.z,
                                 edges.low + (edges.aim - edges.spread) * eye.z);
    GetObject().SetPosition(axes * Vec3(side, eye.z));
}

}  // namespace Engine
