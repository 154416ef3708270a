/*
 * Filters unit lists and gathers squads, without keeping any state.
 */
#include "levels/flow/Army.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/squads/UnitsSquadExtension.h"
#include "framework/core/RookEngine.h"

namespace Brackwater::Army {

std::vector<Ref<Unit>> Survivors() {
    // A copy by `auto`, so the erasing below leaves the registry's own list alone.
    auto units = The<UnitsSystem>().PlayerUnits();
    std::erase_if(units, [](const Unit* unit) { return !unit || unit->CurrentHP() <= 0; });
    return units;
}

std::vector<Ref<Unit>> Living(std::vector<Ref<Unit>> units) {
    // The null test comes first, since a destroyed unit cannot be asked whether it is dead.
    std::erase_if(units, [](const Unit* unit) { return !unit || unit->IsDead(); });
    return units;
}

void MergeSquads(const std::vector<Ref<Unit>>& units) {
    const auto squads = UnitsSquadExtension::GetSquads(units);
    // Null when there is no squad to join, and then the units stay as they are.
    if (UnitsSquad* largest = UnitsSquadExtension::GetMostCrowdedSquad(squads)) {
        UnitsSquadExtension::MergeSquads(*largest, squads);
    }
}

}  // namespace Brackwater::Army
