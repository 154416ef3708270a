/*
 * Draws levels by weight. The constructor collects the preset indices that allow random selection,
 * each at weight 1, and every draw changes the weights that the next one uses.
 */
#include "levels/loading/RandomLevels.h"

#include "framework/utils/RookRandom.h"
#include "levels/loading/LevelsPreset.h"

namespace Brackwater {
namespace {

constexpr float WeightGainPerPick = 0.05f;

}  // namespace

RandomLevels::RandomLevels(const LevelsPreset& preset) {
    for (int index = 0; index < std::ssize(preset.levels); ++index) {
        if (preset.levels[index].isAllowForRandomSelection) _items.push_back({.levelIndex = index});
    }
}

int RandomLevels::SelectRandomLevel() {
    if (_items.empty()) return 0;

    float total = 0;
    for (const RandomLevelItem& item : _items) total += item.probability;
    const float drawn = RookRandom::Range(0.0f, total);

    auto picked = _items.begin();
    // Weights 0, 1.05, 1.05 and a draw of 1.5: the sum goes 0, 1.05, 2.1 and stops at the third.
    for (float reached = picked->probability; reached < drawn && picked + 1 != _items.end();) {
        reached += (++picked)->probability;
    }

    // Raised before the reset, so the picked item ends at 0.
    for (RandomLevelItem& item : _items) item.probability += WeightGainPerPick;
    picked->probability = 0;
    return picked->levelIndex;
}

}  // namespace Brackwater
