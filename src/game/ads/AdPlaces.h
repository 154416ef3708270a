/*
 * Lists the places where the game offers ads, and declares their publisher names. Each place thus
 * has two texts: the enumerator's own name through reflection, and the one from the `String`
 * functions.
 */
#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Brackwater {

enum class RewardPlace {
    LobbyReroll,
    LobbyEpic,
    DebriefingCoins,
    DebriefingBonusUnlock,
    FailSkipLevel,
    InGameFreeCard,
    LobbyUnitUpgrade,
    InGameAddUnit,
    CardUpgrade,
    Revive,
    CardForMerge,
    Merge,
    RewardedBonusCard,
    RewardedShop,
    BoosterMultiplier,
    UseCardInCollection,
    GetBoosterInCollection
};
// Repeats the enumerators by hand, so a new place must be added to both lists. One left out here
// has no name for RookEnum, which then gives its number: Revive would become "9".
DESCRIBE_ENUM(RewardPlace, LobbyReroll, LobbyEpic, DebriefingCoins, DebriefingBonusUnlock, FailSkipLevel,
              InGameFreeCard, LobbyUnitUpgrade, InGameAddUnit, CardUpgrade, Revive, CardForMerge, Merge,
              RewardedBonusCard, RewardedShop, BoosterMultiplier, UseCardInCollection, GetBoosterInCollection)

enum class InterPlace { LevelBetween, LevelFail, LevelRestart };
DESCRIBE_ENUM(InterPlace, LevelBetween, LevelFail, LevelRestart)

// The names that the publisher knows the places by; empty for a value that is no place.

namespace RewardPlaceTo {
// For Revive this gives "reward_revive", where RookEnum::ToString gives "Revive".
std::string String(RewardPlace place);
}

namespace InterPlaceTo {
std::string String(InterPlace place);
}

}  // namespace Brackwater
