/*
 * Merges squads, finds the largest one, and gathers the squads that a list of units belongs to.
 * Null entries in the lists are skipped.
 */
#include "battle/units/squads/UnitsSquadExtension.h"

#include "battle/units/Unit.h"

namespace Brackwater::UnitsSquadExtension {

void MergeSquads(UnitsSquad& target, UnitsSquad& other) {
    // The list is passed by value, so the joining works from a copy while the other squad's own
    // list shrinks.
    target.AddUnitsToSquad(other.Units());
}

void MergeSquads(UnitsSquad& target, const std::vector<Ref<UnitsSquad>>& squads) {
    for (UnitsSquad* squad : squads) {
        if (squad && squad != &target) MergeSquads(target, *squad);
    }
}

UnitsSquad* GetMostCrowdedSquad(const std::vector<Ref<UnitsSquad>>& squads) {
    UnitsSquad* best = nullptr;
    for (UnitsSquad* squad : squads) {
        // Only a strictly larger squad replaces the best, so sizes 3, 5, 5 give the second.
        if (squad && (!best || squad->SquadSize() > best->SquadSize())) best = squad;
    }
    return best;
}

std::vector<Ref<UnitsSquad>> GetSquads(const std::vector<Ref<Unit>>& units) {
    OrderedRefs<UnitsSquad> squads;
    for (const Unit* unit : units) {
        if (unit && unit->GetUnitsSquad()) squads.Add(unit->GetUnitsSquad());
    }
    return squads.Items();
}

}  // namespace Brackwater::UnitsSquadExtension
