/*
 * Declares the one call that registers the battle screens' types.
 */
#pragma once

#include "framework/Namespaces.h"

namespace Brackwater {

void RegisterBattleScreenTypes();

}  // namespace Brackwater
