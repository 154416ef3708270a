#pragma once

#include "engine/core/Routine.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Opens the boosters that purchases have stored as unopened, and ends when their screens have closed. It first waits
/// until the player is between levels, since a late purchase can arrive during a battle.
Routine OpenBoughtBoosters();

}  // namespace Brackwater
