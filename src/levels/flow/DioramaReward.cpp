/*
 * Works out what a won level pays in coins and how many icons each survivor sends off. The sum
 * comes either from the remote settings or from a fixed rate per survivor, and is then split by
 * whole-number division.
 */
#include "levels/flow/DioramaReward.h"

#include "engine/core/Log.h"
#include "game/remote/RemoteRecords.h"
#include "game/settings/GameplaySettings.h"
#include "game/utils/Counters.h"

namespace Brackwater {
namespace {

/// A remote reward can be any number. The last icon brings what the others cannot.
constexpr int MostIcons = 400;

int RemoteReward(BattleOutcome outcome, const DioramaAB& remote) {
    // The share must exceed the limit, not just reach it: with a limit of 0.5, 5 of 10 units is
    // not enough and 6 is. The first test rules out an army with no survivors.
    const bool hasKeptArmy = outcome.unitsAlive > 0 && float(outcome.unitsAlive) / float(outcome.unitsOnStart) >
                                                           remote.minValueOfUnitsAliveToGetReward;
    int coins = remote.baseReward;
    if (outcome.bossKilled) AddTo(coins, remote.bossReward);
    if (hasKeptArmy) AddTo(coins, remote.rewardForAliveUnits);
    return coins;
}

}  // namespace

DioramaReward DioramaReward::For(BattleOutcome outcome, const GameplaySettings& settings, const DioramaAB& remote) {
    // At least 1, because it divides below.
    const int coinsPerIcon = std::max(settings.dioramaCoinsDenomination, 1);
    const int coins = std::max(
        remote.useNewRewardSystem ? RemoteReward(outcome, remote) : settings.dioramaCoinsReward * outcome.unitsAlive,
        0);
    // Rounded down: 100 coins for 7 survivors make 14 each, and at 5 coins an icon that gives 2
    // icons per unit, 14 in all.
    const int coinsPerUnit = outcome.unitsAlive > 0 ? coins / outcome.unitsAlive : 0;
    if (remote.useNewRewardSystem) {
        Log::Info("denomination: {}", coinsPerIcon);
        Log::Info("rewardPerUnit: {}", coinsPerUnit);
        Log::Info("dioramaCoinsReward: {}", coins);
    }
    // 50 survivors may send 8 icons each. Above 400 survivors the division gives 0, so the limit
    // is raised to one icon each.
    const int mostPerUnit = std::max(MostIcons / std::max(outcome.unitsAlive, 1), 1);
    return {.coins = coins,
            .coinsPerIcon = coinsPerIcon,
            .iconsPerUnit = std::min(coinsPerUnit / coinsPerIcon, mostPerUnit)};
}

}  // namespace Brackwater
