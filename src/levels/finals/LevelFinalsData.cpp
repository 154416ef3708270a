/*
 * Decides from the remote unlock level and the configured lists whether a level gets a final, and
 * creates it from the first template.
 */
#include "levels/finals/LevelFinalsData.h"

#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/utils/ObjectFactory.h"
#include "levels/finals/LevelFinal.h"

namespace Brackwater {

bool LevelFinalsData::CanSpawnOnLevel(int level) const {
    // Checked first, so a level on both lists gets its final.
    if (std::ranges::count(forceSpawnFinalOnLevels, level) > 0) return true;
    if (std::ranges::count(forceDisableOnLevels, level) > 0) return false;
    const int64_t sinceFirst = int64_t{level} - Remote().CollectionUnlockLevel.LevelIndex;
    if (sinceFirst < 0) return false;
    // With an unlock level of 3 and an interval of 5, levels 3, 8 and 13 match. An interval of 0
    // leaves only level 3 and avoids the division by zero.
    return occurrenceInterval == 0 ? sinceFirst == 0 : sinceFirst % occurrenceInterval == 0;
}

LevelFinal* LevelFinalsData::SpawnFinal() const {
    if (A::Assert(prefabs.empty(), "No template of a final is listed.", "[LevelFinalsData]")) return nullptr;
    return ObjectFactory::Create<LevelFinal>(prefabs.front());
}

}  // namespace Brackwater
