/*
 * Names the shapes a squad can take and describes them for reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace Brackwater {

enum class SquadFormationKind { Custom, Circle, Rectangle, Triangle };
DESCRIBE_ENUM(SquadFormationKind, Custom, Circle, Rectangle, Triangle)

}  // namespace Brackwater
