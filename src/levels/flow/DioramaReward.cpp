#include "levels/flow/DioramaReward.h"

#include "engine/core/Log.h"
#include "game/remote/RemoteRecords.h"
#include "game/settings/GameplaySettings.h"

namespace Brackwater {
namespace {

int RemoteReward(BattleOutcome outcome, const DioramaAB& remote) {
    const bool hasKeptArmy = outcome.unitsAlive > 0 && float(outcome.unitsAlive) / float(outcome.unitsOnStart) >
                                                           remote.minValueOfUnitsAliveToGetReward;
    return remote.baseReward + (outcome.bossKilled ? remote.bossReward : 0) +
           (hasKeptArmy ? remote.rewardForAliveUnits : 0);
}

}  // namespace

DioramaReward DioramaReward::For(BattleOutcome outcome, const GameplaySettings& settings, const DioramaAB& remote) {
    const int coinsPerIcon = std::max(settings.dioramaCoinsDenomination, 1);
    const int coins = std::max(
        remote.useNewRewardSystem ? RemoteReward(outcome, remote) : settings.dioramaCoinsReward * outcome.unitsAlive,
        0);
    const int coinsPerUnit = outcome.unitsAlive > 0 ? coins / outcome.unitsAlive : 0;
    if (remote.useNewRewardSystem) {
        Log::Info("denomination: {}", coinsPerIcon);
        Log::Info("rewardPerUnit: {}", coinsPerUnit);
        Log::Info("dioramaCoinsReward: {}", coins);
    }
    return {.coins = coins, .coinsPerIcon = coinsPerIcon, .iconsPerUnit = coinsPerUnit / coinsPerIcon};
}

}  // namespace Brackwater
