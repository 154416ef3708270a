#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// One level: a scene of its own or, when it has a `prefabPath`, a template inside the bootstrapper scene.
struct LevelItem {
    std::string sceneName;
    std::string prefabPath;
    bool isAllowForRandomSelection = false;

    bool IsPrefab() const { return !prefabPath.empty(); }
    const std::string& Name() const { return IsPrefab() ? prefabPath : sceneName; }

    DESCRIBE(LevelItem, void, FIELDS(sceneName, prefabPath, isAllowForRandomSelection))
};

/// A campaign. A level's index is its place in the list.
class LevelsPreset : public Asset {
public:
    std::vector<LevelItem> levels;

    DESCRIBE(LevelsPreset, Asset, FIELDS(levels))
};

}  // namespace Brackwater
