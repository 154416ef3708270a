#pragma once

#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The side of a unit, a trap or a projectile. The names are part of stored keys.
enum class Owner { None, Player, Enemy };
DESCRIBE_ENUM(Owner, None, Player, Enemy)

}  // namespace Brackwater
