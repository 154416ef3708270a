/*
 * Moves living units to another side and into one of its squads. Each unit is converted completely
 * before the next, so one charmed earlier can already count among the hosts of a later one.
 * Targets are reset once, after the last conversion.
 */
#include "battle/units/effects/CharmUnitEffect.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/appearance/UnitLevel.h"
#include "battle/units/combat/EnemyReward.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Random.h"
#include "framework/core/RookEngine.h"

namespace Brackwater {
namespace {

/// Never the unit's own squad; a larger squad is the likelier.
UnitsSquad* DrawSquad(const Unit& unit, Owner side, CharmHosts hosts) {
    // Holds one entry per unit, not per squad: with squads of 6 and 2 units, the first fills 6 of
    // 8 entries.
    std::vector<UnitsSquad*> squads;
    for (const Unit* other : The<UnitsSystem>().UnitsOf(side == Owner::Enemy ? Owner::Enemy : Owner::Player)) {
        if (hosts == CharmHosts::Marching && (other->IsStationary() || other->GetUnitKind() == UnitKind::Cannon))
            continue;
        UnitsSquad* squad = other->GetUnitsSquad();
        if (squad && squad != unit.GetUnitsSquad()) squads.push_back(squad);
    }
    return squads.empty() ? nullptr : squads[Random::Range(0, int(squads.size()))];
}

void Convert(Unit& unit, Owner newOwner, CharmHosts hosts) {
    // Has to be read before ChangeUnitOwner.
    const bool changesSide = unit.GetOwner() != newOwner;
    The<UnitsSystem>().ChangeUnitOwner(unit, newOwner);
    unit.SetUnitKind(UnitKind::Charmed);

    // Drawn while the unit is still in its old squad, which DrawSquad can therefore leave out.
    UnitsSquad* destination = DrawSquad(unit, newOwner, hosts);
    // A unit that stays on its side and finds no other squad keeps the one it has.
    if (unit.GetUnitsSquad() && (changesSide || destination)) unit.GetUnitsSquad()->RemoveUnit(unit);
    if (destination) destination->AddUnit(unit);

    if (auto* reward = unit.GetComponent<EnemyReward>()) reward->DestroyComponent();
    if (auto* badge = unit.GetComponent<UnitLevel>()) badge->Recreate();
}

}  // namespace

void CharmUnits(const std::vector<Unit*>& units, Owner newOwner, CharmHosts hosts) {
    bool hasCharmed = false;
    for (Unit* unit : units) {
        if (unit->IsDead()) continue;
        Convert(*unit, newOwner, hosts);
        hasCharmed = true;
    }
    if (hasCharmed) The<UnitsSystem>().ResetAllTargets();
}

}  // namespace Brackwater
