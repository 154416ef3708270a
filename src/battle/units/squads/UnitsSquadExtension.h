#pragma once

#include "battle/units/squads/UnitsSquad.h"

namespace Brackwater::UnitsSquadExtension {

inline const std::vector<Ref<Unit>>& GetUnits(const UnitsSquad& squad) {
    return squad.Units();
}

inline void AddUnitsToSquad(UnitsSquad& squad, const std::vector<Ref<Unit>>& units) {
    squad.AddUnitsToSquad(units);
}

/// Every member of the other squads joins the target, in order.
void MergeSquads(UnitsSquad& target, UnitsSquad& other);
void MergeSquads(UnitsSquad& target, const std::vector<Ref<UnitsSquad>>& squads);

/// The first of those with the most members; null for an empty list.
UnitsSquad* GetMostCrowdedSquad(const std::vector<Ref<UnitsSquad>>& squads);

/// The squads of these units, each once, in order of first appearance.
std::vector<Ref<UnitsSquad>> GetSquads(const std::vector<Ref<Unit>>& units);

}  // namespace Brackwater::UnitsSquadExtension
