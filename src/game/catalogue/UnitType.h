#pragma once

#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The class of an attacker or a target in the attack and damage matrices. In a priority list `Default` stands for any.
enum class UnitType { Default, Melee, Ranged, Flying, Obstacle, Trap, Effector, Projectile };
DESCRIBE_ENUM(UnitType, Default, Melee, Ranged, Flying, Obstacle, Trap, Effector, Projectile)

inline constexpr int UnitTypeCount = static_cast<int>(UnitType::Projectile) + 1;

}  // namespace Brackwater
