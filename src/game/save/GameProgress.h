#pragma once

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Brackwater {

struct LevelProgressData {
    std::string levelId;
    int index = 0;
    std::string region;
    bool boss = false;
    bool completed = false;

    DESCRIBE(LevelProgressData, void, FIELDS(levelId, index, region, boss, completed))
};

/// Progress by level, stored as JSON inside the save record. This build adds no entries, but keeps those of others.
struct GameProgress {
    int progressVersionIndex = 1;
    std::vector<LevelProgressData> levelsProgress;

    const LevelProgressData* TryGetLevelProgressData(std::string_view levelId) const {
        const auto found = std::ranges::find(levelsProgress, levelId, &LevelProgressData::levelId);
        return found != levelsProgress.end() ? &*found : nullptr;
    }

    DESCRIBE(GameProgress, void, FIELDS(progressVersionIndex, levelsProgress))
};

}  // namespace Brackwater
