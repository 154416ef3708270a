#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class UnifiedCard;
class Unit;

/// Draws a squad spawner's unit, its size and some cards at random. Upper bounds are excluded, and the last entry of a
/// pool of two or more is never drawn.
class SpawnerRandomizer : public Component {
public:
    std::vector<Ref<UnifiedCard>> RandomCards;
    std::vector<Ref<Unit>> RandomUnits;
    int MinCards = 2;
    int MaxCards = 5;
    int MinLevel = 5;
    int MaxLevel = 10;
    int CurrentLevel = 1;
    int CurrentQuantity = 1;
    float QpL = 2;  // units for each level that the draw falls short of `MaxLevel`

    /// Appends the drawn cards.
    void SetRandom(std::vector<Ref<UnifiedCard>>& cards) const;

    /// Also draws `CurrentLevel`, and sets `CurrentQuantity` by it. Null from an empty pool.
    Unit* PickRandomUnit();

    DESCRIBE(SpawnerRandomizer, Component,
             FIELDS(RandomCards, RandomUnits, MinCards, MaxCards, MinLevel, MaxLevel, CurrentLevel, CurrentQuantity,
                    QpL, Diff))

private:
    void SetInts();

    float Diff = 1.3f;
};

}  // namespace Brackwater
