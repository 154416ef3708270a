/*
 * Counts reached levels by paying each TargetExp in turn: with costs 0, 10 and 20, 15 experience
 * gives 2.
 */
#include "meta/progression/pass/BattlePassSettings.h"

namespace Brackwater {

int BattlePassSettings::LevelAt(int experience) const {
    int reached = 0;
    for (const BattlePassLevelStruct& level : BattlePassLevels) {
        if (experience < level.TargetExp) break;
        ++reached;
        experience -= level.TargetExp;
        // Spent experience ends the climb, even if the next level costs 0.
        if (experience == 0) break;
    }
    return reached;
}

}  // namespace Brackwater
