#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Brackwater::Utils {

/// The number on a unit's badge.
int GetUnitLevel(float health, float damage);

/// A point of the ground within the square that reaches `radius` from the origin.
Vec3 GetRandomPosition(float radius);

/// A turn about the vertical axis.
Quat GetRandomRotation();

}  // namespace Brackwater::Utils
