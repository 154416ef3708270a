/*
 * Draws cards, a level and a unit from the configured pools and ranges, and leaves the level and
 * the quantity in fields to be read after the draw.
 */
#include "battle/units/spawning/SpawnerRandomizer.h"

#include "battle/units/Unit.h"
#include "engine/core/Random.h"
#include "game/catalogue/EntityData.h"

namespace Brackwater {
namespace {

constexpr std::string_view KnightmareKey = "knightmare";
constexpr int UnitsPerKnightmare = 5;

template <class T>
Ref<T> Pick(const std::vector<Ref<T>>& pool) {
    return pool.empty() ? Ref<T>() : pool[Random::Range(0, int(pool.size()) - 1)];
}

}  // namespace

void SpawnerRandomizer::SetRandom(std::vector<Ref<UnifiedCard>>& cards) const {
    for (int count = Random::Range(MinCards, MaxCards); count > 0; --count) {
        if (const Ref<UnifiedCard> card = Pick(RandomCards)) cards.push_back(card);
    }
}

void SpawnerRandomizer::SetInts() {
    CurrentLevel = Random::Range(MinLevel, MaxLevel);
    // The lower the level, the more units: with the defaults, level 7 gives 1.3 * (2 * 3) = 7.8,
    // so 7.
    CurrentQuantity = FloorToInt(Diff * (QpL * float(MaxLevel - CurrentLevel)));
}

Unit* SpawnerRandomizer::PickRandomUnit() {
    SetInts();
    Unit* unit = Pick(RandomUnits);
    const EntityData* entity = unit ? unit->GetComponent<EntityData>() : nullptr;
    if (entity && entity->UniversalKey() == KnightmareKey) {
        // One such unit stands for five others, but at least one remains: 7 becomes 1, and 2 / 5 =
        // 0 is raised to 1.
        CurrentQuantity = std::max(CurrentQuantity / UnitsPerKnightmare, 1);
    }
    return unit;
}

}  // namespace Brackwater
