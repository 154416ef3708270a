#pragma once

#include "game/save/SaveBox.h"

namespace Brackwater {

struct CardUpgradeRules;

/// Where a card stands with its upgrades, and what the next one costs.
struct NextUpgrade {
    /// The duplicates of an upgrade that asks for none.
    static constexpr int NoDuplicates = -1;

    const CardUpgradeRules* rules = nullptr;  // none for a card that cannot be upgraded
    int level = 0;                            // the present one, from 0
    bool isSoldOut = true;
    int price = 0;
    int duplicates = NoDuplicates;

    static NextUpgrade Of(const Card& card);
};

/// Raises the card's level and reports it. `cost` has been paid already: coins, or the code of a ticket or a video.
/// Only an upgrade for coins also takes the duplicates.
void GrantCardUpgrade(const Card& card, int cost, int duplicates, bool fromTutor = false);

/// False, with a toast that says so, when the player's coins fall short.
bool CheckCoinsForUpgrade(int price);

}  // namespace Brackwater
