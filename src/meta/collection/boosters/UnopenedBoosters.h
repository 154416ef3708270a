#pragma once

#include <vector>

#include "game/catalogue/DealtBooster.h"

/// The boosters that are paid for and whose cards are not granted yet, stored with the rewards that each dealt when it
/// was won. All is stored in the frame of the change. Older saves hold only their number: those are dealt when they
/// are next read, and kept from then.
namespace Brackwater::UnopenedBoosters {

int Count();

/// All of them, in the order in which they were won.
std::vector<DealtBooster> All();

/// Deals the boosters and stores them. Missing ones are skipped.
std::vector<DealtBooster> Add(const std::vector<Ref<BaseBooster>>& boosters);

/// Its cards have been granted.
void Remove(const DealtBooster& booster);

}  // namespace Brackwater::UnopenedBoosters
