#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class LevelFinal;

/// Which levels end in a castle, and which castle. Levels are shown level numbers.
struct LevelFinalsData {
    int occurrenceInterval = 5;        // counted from the level at which the collection opens
    Vec3 positionOffset{0, 0, 8};      // its z: from the farthest spawner to the gate
    std::vector<std::string> prefabs;  // the first is used
    std::vector<int> forceSpawnFinalOnLevels;
    std::vector<int> forceDisableOnLevels;

    bool CanSpawnOnLevel(int level) const;

    /// Null, and reported, without a template.
    LevelFinal* SpawnFinal() const;

    DESCRIBE(LevelFinalsData, void,
             FIELDS(occurrenceInterval, positionOffset, prefabs, forceSpawnFinalOnLevels, forceDisableOnLevels))
};

}  // namespace Brackwater
