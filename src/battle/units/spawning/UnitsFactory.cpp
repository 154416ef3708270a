/*
 * Copies templates or live units into the level and prepares them in a fixed order: pose, squad
 * membership, buff, base statistics, and last the reward for a first sight.
 */
#include "battle/units/spawning/UnitsFactory.h"

#include "battle/units/hazards/Trap.h"
#include "battle/units/spawning/NewEntityCheck.h"
#include "battle/units/squads/UnitCell.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {
namespace {

void CheckFirstSight(const Unit& unit) {
    const auto* check = unit.GetComponent<NewEntityCheck>();
    if (!check || !check->performCheck || !unit.GetEntityData()) return;

    // The level goes in as the suffix, so the registry is asked about this unit at this level.
    const bool wasSeen = NewEntityCheck::CheckEntity(*unit.GetEntityData(), "", std::to_string(unit.CurrentLevel()));
    if (!wasSeen) RewardDiscovery("flyingLabels_unitsFactory_new", unit.Position());
}

}  // namespace

Unit* UnitsFactory::CreateUnit(const Unit& original, const UnitPlacement& placement) {
    UnitCell* cell = placement.cell;
    const Object* defaultPose = &original.GetObject();
    if (placement.squad && !cell) {
        cell = placement.squad->TryGetFreeUnitCell();
        // A full squad is noticed before anything is instantiated, so nothing has to be undone.
        if (!cell) return nullptr;
        // Only a cell found here lends its pose; with a cell given by the caller, the template's
        // pose stays the default.
        defaultPose = &cell->GetObject();
    }
    const Vec3 position = placement.position.value_or(defaultPose->Position());
    const Quat rotation = placement.rotation.value_or(defaultPose->Rotation());

    Unit* unit = nullptr;
    // A leader's object carries its squad as a child, which the copy would otherwise duplicate.
    UnitsSquad::SetAsideDuring(original, [&] { unit = &Instantiate(original, position, rotation, &GetObject()); });

    if (placement.squad) placement.squad->AddUnitToCell(*unit, *cell);
    if (placement.showBuff) unit->ShowBuff();
    unit->UpdateBaseStats();
    if (placement.checkEntity) CheckFirstSight(*unit);
    return unit;
}

Trap& UnitsFactory::CreateTrap(const Trap& prefab, Vec3 position, Quat rotation, bool showSpawnEffect) {
    Trap& trap = Instantiate(prefab, position, rotation, &GetObject());
    if (showSpawnEffect) trap.ShowSpawnEffect();
    return trap;
}

}  // namespace Brackwater
