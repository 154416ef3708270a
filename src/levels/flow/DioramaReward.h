#pragma once

namespace Brackwater {

class GameplaySettings;
struct DioramaAB;

/// How the player's army came through a won level.
struct BattleOutcome {
    int unitsOnStart = 0;
    int unitsAlive = 0;
    bool bossKilled = false;
};

/// The diorama coins that a won level pays, and the icons that carry them from the survivors to the bar.
struct DioramaReward {
    int coins = 0;
    int coinsPerIcon = 1;
    int iconsPerUnit = 0;

    static DioramaReward For(BattleOutcome outcome, const GameplaySettings& settings, const DioramaAB& remote);
};

}  // namespace Brackwater
