#pragma once

#include <vector>

namespace Brackwater {

class LevelsPreset;

struct RandomLevelItem {
    int levelIndex = 0;
    float probability = 1;
};

/// Picks the levels that follow a campaign. A level just played has no chance, and gains some with every later pick.
class RandomLevels {
public:
    explicit RandomLevels(const LevelsPreset& preset);

    /// The first level, when none may be picked at random.
    int SelectRandomLevel();

private:
    std::vector<RandomLevelItem> _items;
};

}  // namespace Brackwater
