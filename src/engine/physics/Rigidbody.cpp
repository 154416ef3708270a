#include "engine/physics/Rigidbody.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr float LightestMass = 0.01f;
constexpr float GravityScale = 3;  // the models are toys, and would seem to float at their size in metres
constexpr float SpinPerSpeed = 0.6f;
constexpr float Wobble = 0.5f;
constexpr float GroundDrag = 8;         // per second
constexpr float ToppleSharpness = 7;    // per second
constexpr float BounceGrip = 0.7f;      // share of the sliding and the spin that a bounce leaves
constexpr float SmallestBounce = 1.5f;  // world units per second
constexpr float RestSpeed = 0.05f;
constexpr float Level = 0.9999f;

/// The volume's thinnest axis, pointing upward: the one it will come to lie on.
Vec3 RestingAxis(const Volume& volume) {
    int thinnest = 1;
    for (const int axis : {0, 2}) {
        if (volume.halfSize[axis] < volume.halfSize[thinnest]) thinnest = axis;
    }
    return volume.axes[thinnest].y < 0 ? -volume.axes[thinnest] : volume.axes[thinnest];
}

void TurnAbout(Object& object, Vec3 pivot, Quat turn) {
    object.SetPosition(pivot + turn * (object.Position() - pivot));
    object.SetRotation(glm::normalize(turn * object.Rotation()));
}

}  // namespace

Volume Rigidbody::WorldVolume() const {
    const Collider* collider = GetComponent<Collider>();
    return collider ? collider->WorldVolume() : Volume{Position(), glm::mat3_cast(GetObject().Rotation())};
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 offset = WorldVolume().center - origin;
    const float share = radius > 0 ? 1 - Length(offset) / radius : 1;
    if (isKinematic || share <= 0) return;

    const Vec3 away = Normalized(offset + Axis::Up * upwardsModifier);
    const Vec3 direction = away == Vec3(0) ? Axis::Up : away;
    const float impulse = mode == ForceMode::Force ? force * Time::FixedDelta : force;
    const float speed = impulse * share / std::max(mass, LightestMass);
    _velocity += direction * speed;
    _spin +=
        (glm::cross(Axis::Up, direction) + Random::Decoration().InsideUnitSphere() * Wobble) * speed * SpinPerSpeed;
    _isAsleep = false;
}

// It moves with the frames rather than the physics steps: no rule depends on debris, and this looks smooth.
void Rigidbody::Update() {
    if (isKinematic || _isAsleep) return;

    const float deltaTime = Time::Delta();
    Object& object = GetObject();
    _velocity += Physics::Gravity * GravityScale * deltaTime;
    object.SetPosition(object.Position() + _velocity * deltaTime);
    if (const float rate = Length(_spin); rate > RestSpeed) {
        TurnAbout(object, WorldVolume().center, glm::angleAxis(rate * deltaTime, _spin / rate));
    }
    if (const Volume volume = WorldVolume(); volume.center.y <= volume.Extents().y) TouchGround(volume, deltaTime);
}

void Rigidbody::TouchGround(const Volume& volume, float deltaTime) {
    Object& object = GetObject();
    if (_velocity.y < -SmallestBounce) {
        _velocity *= Vec3(BounceGrip, -bounciness, BounceGrip);
        _spin *= BounceGrip;
    } else if (_velocity.y <= 0) {
        const float kept = std::exp(-GroundDrag * deltaTime);
        _velocity = Flat(_velocity) * kept;
        _spin *= kept;
        const Vec3 axis = restsUpright ? volume.axes[1] : RestingAxis(volume);
        TurnAbout(object, volume.center,
                  Slerp(NoRotation, FromToRotation(axis, Axis::Up), ToppleSharpness * deltaTime));
        _isAsleep = axis.y > Level && Length(_velocity) + Length(_spin) < RestSpeed;
    }
    object.SetPosition(object.Position() + Axis::Up * (WorldVolume().Extents().y - volume.center.y));
}

}  // namespace Engine
