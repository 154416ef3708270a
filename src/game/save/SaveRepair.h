#pragma once

namespace Brackwater {

struct SaveBox;

/// Brings the record of an older build up to date, and numbers that no play can lead to back into their range, with a
/// warning. A won level owes at most `mostOwedReward` coins. True if it changed anything.
bool Repair(SaveBox& saved, int mostOwedReward);

}  // namespace Brackwater
