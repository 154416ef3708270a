/*
 * Translates ad places into the names used with the publisher. Each function is a plain switch
 * with one fixed text per enumerator, and neither keeps state. The texts follow no single pattern,
 * so they can't be derived from the enumerator names.
 */
#include "game/ads/AdPlaces.h"

namespace Brackwater {

std::string RewardPlaceTo::String(RewardPlace place) {
    // There is no `default`, which lets a compiler that checks switches over enumerations point
    // out a place without a name. A number cast to the type that matches no case falls through to
    // the empty text.
    switch (place) {
        case RewardPlace::LobbyReroll: return "reward_lobby_reroll";
        case RewardPlace::LobbyEpic: return "reward_lobby_epic";
        case RewardPlace::DebriefingCoins: return "reward_debriefing_coins";
        case RewardPlace::DebriefingBonusUnlock: return "reward_debriefing_bonus_unlock";
        case RewardPlace::FailSkipLevel: return "reward_fail_skip_level";
        case RewardPlace::InGameFreeCard: return "reward_ingame_free_card";
        case RewardPlace::LobbyUnitUpgrade: return "reward_lobby_unit_upgrade";
        case RewardPlace::InGameAddUnit: return "reward_ingame_add_unit";
        case RewardPlace::CardUpgrade: return "reward_card_upgrade";
        case RewardPlace::Revive: return "reward_revive";
        case RewardPlace::CardForMerge: return "reward_card_for_merge";
        case RewardPlace::Merge: return "reward_merge";
        case RewardPlace::RewardedBonusCard: return "reward_bonus_card";
        // From here the prefix and the letter case vary: "rewarded_shop", but
        // "reward_getBoosterInCollection". Keep each text letter for letter, as the publisher
        // knows the place by it.
        case RewardPlace::RewardedShop: return "rewarded_shop";
        case RewardPlace::BoosterMultiplier: return "rewarded_boosterMultiplier";
        case RewardPlace::UseCardInCollection: return "rewarded_useCardInCollection";
        case RewardPlace::GetBoosterInCollection: return "reward_getBoosterInCollection";
    }
    return {};
}

std::string InterPlaceTo::String(InterPlace place) {
    switch (place) {
        case InterPlace::LevelBetween: return "inter_level_between";
        case InterPlace::LevelFail: return "inter_level_fail";
        case InterPlace::LevelRestart: return "inter_level_restart";
    }
    return {};
}

}  // namespace Brackwater
