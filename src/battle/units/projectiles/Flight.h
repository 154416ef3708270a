#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

/// The flight of a projectile: one jump, which lasts the straight distance over the speed. The projectile owns it, so
/// it goes on whatever becomes of the shooter.
namespace Brackwater::Flight {

/// To chest height above the ground point where the target now stands, pointing there all the way.
Tween Shoot(Object& projectile, Vec3 targetPosition, float arcHeight, float speed);

/// On an arc half as high as it is long, pointing the way it moves.
Tween Lob(Object& projectile, Vec3 targetPosition, float speed);

}  // namespace Brackwater::Flight
