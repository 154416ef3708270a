#pragma once

#include "engine/core/Routine.h"
#include "framework/Namespaces.h"

/// Bought boosters are handed over with the payment and opened later: after the coins have flown, or after the battle
/// in which a late purchase arrived.
namespace Brackwater::BoughtBoosters {

/// Draws that many at random. They are stored as unopened at once.
void Add(int count);

/// Waits until the player is between levels, opens them, and ends when their screens have closed.
Routine Open();

}  // namespace Brackwater::BoughtBoosters
