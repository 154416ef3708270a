#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;

enum class BattlePassRewardType { Coins, Gems, DioramaCoins, Tickets, Card, Booster };
DESCRIBE_ENUM(BattlePassRewardType, Coins, Gems, DioramaCoins, Tickets, Card, Booster)

struct BattlePassLevelStruct {
    int TargetExp = 0;  // of this level alone; 0 for the first
    BattlePassRewardType RewardType = BattlePassRewardType::Coins;
    int RewardsCount = 1;
    Ref<Brackwater::Card> Card;  // of a card reward; only a consumable one can be given

    DESCRIBE(BattlePassLevelStruct, void, FIELDS(TargetExp, RewardType, RewardsCount, Card))
};

/// A ladder of levels with one reward each, and the experience that climbs it.
class BattlePassSettings : public Asset {
public:
    int BattlePassID = 0;  // changing it, or the number of levels, clears every player's progress
    std::vector<BattlePassLevelStruct> BattlePassLevels;
    int ExpUnitUpgrade = 2;
    int ExpNewCardCombo = 2;
    int ExpBossKill = 2;

    /// How many levels that much experience has reached.
    int LevelAt(int experience) const;

    DESCRIBE(BattlePassSettings, Asset,
             FIELDS(BattlePassID, BattlePassLevels, ExpUnitUpgrade, ExpNewCardCombo, ExpBossKill))
};

}  // namespace Brackwater
