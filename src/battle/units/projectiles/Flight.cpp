/*
 * Builds the tweens that carry projectiles to a fixed end point. Shoot and Lob differ in arc and
 * turning but share Jump's timing.
 */
#include "battle/units/projectiles/Flight.h"

#include "battle/units/projectiles/ShotSettings.h"
#include "engine/core/Log.h"

namespace Brackwater::Flight {
namespace {

constexpr float LandingHeight = 1.5f;
constexpr float LobHeightPerLength = 0.5f;

Tween Jump(Object& projectile, Vec3 end, float height, float speed) {
    // Written as a negation so that NaN is caught too, before the division.
    if (!(speed > 0)) {
        Log::Error("The projectile {} has speed {}; using {}.", projectile.Name(), speed, ShotSettings::DefaultSpeed);
        speed = ShotSettings::DefaultSpeed;
    }
    // Time comes from the straight line: 20 units at speed 10 take 2 seconds, however high the
    // arc.
    return Tween::Jump(&projectile, projectile, end, height, 1, Distance(projectile.Position(), end) / speed);
}

void PointAlong(Object& projectile, Vec3 direction) {
    // A zero direction, as on arrival, gives no heading, so the old rotation stays.
    if (Normalized(direction) != Vec3(0)) projectile.SetRotation(LookRotation(direction));
}

}  // namespace

Tween Shoot(Object& projectile, Vec3 targetPosition, float arcHeight, float speed) {
    const Vec3 end{targetPosition.x, LandingHeight, targetPosition.z};
    const auto aim = [&projectile, end] { PointAlong(projectile, end - projectile.Position()); };
    // Sets the heading before the first update runs.
    aim();
    return Jump(projectile, end, arcHeight, speed).OnUpdate(aim);
}

Tween Lob(Object& projectile, Vec3 targetPosition, float speed) {
    const auto turn = [&projectile, lastPosition = projectile.Position()]() mutable {
        PointAlong(projectile, projectile.Position() - lastPosition);
        lastPosition = projectile.Position();
    };
    const float height = Distance(projectile.Position(), targetPosition) * LobHeightPerLength;
    return Jump(projectile, targetPosition, height, speed).OnUpdate(turn);
}

}  // namespace Brackwater::Flight
