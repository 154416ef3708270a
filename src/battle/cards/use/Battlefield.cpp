/*
 * Changes the field on behalf of cards: it places units and traps, grows or thins a squad, swaps
 * one unit for another and throws projectiles. New units and traps come from the factory
 * singleton, while projectiles are instantiated directly under the level's object. Nothing is kept
 * here between calls, so the functions can be called in whatever order a card needs while a level
 * is running.
 */
#include "battle/cards/use/Battlefield.h"

#include "battle/units/projectiles/BaseProjectile.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitCell.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "levels/LevelContainer.h"
#include "levels/stages/SubLevelsSwitcher.h"

namespace Brackwater::Battlefield {
namespace {

constexpr Vec3 ThrowingOffset{0, -15, -2};

}  // namespace

UnitsFactory& Factory() {
    return *Ref(UnitsFactory::Instance());
}

Object& Level() {
    return Ref(LevelContainer::Instance())->GetObject();
}

Vec3 NearestOnField(Vec3 point) {
    return PerLaunch<Navigation>().NearestWalkable(point);
}

Unit& PlaceUnit(const Unit& prefab, Vec3 point) {
    return *Factory().CreateUnit(prefab, {.position = NearestOnField(point), .rotation = NoRotation, .showBuff = true});
}

Trap& PlaceTrap(const Trap& prefab, Vec3 point) {
    return Factory().CreateTrap(prefab, NearestOnField(point), NoRotation, /*showSpawnEffect=*/true);
}

// Copies already carry the unit's items, so they only have their state completed, while units from
// a prefab take the saved upgrades instead. The first null from the factory ends the loop, since a
// squad without room for one recruit has none for the next.
void Reinforce(Unit& unit, int count, const Unit* prefab) {
    // First, so that a copy does not inherit the highlight.
    unit.HighlightOff();
    unit.ShowBuff();

    const UnitPlacement beside{.position = unit.Position(), .squad = unit.GetUnitsSquad(), .showBuff = true};
    for (int i = 0; i < count; ++i) {
        Unit* recruit = Factory().CreateUnit(prefab ? *prefab : unit, beside);
        if (!recruit) return;
        if (prefab) {
            recruit->ApplyUpgrades();
        } else {
            recruit->CopyEquipState(unit);
        }
    }
}

// Losses are rounded up: 10 units with divisor 3 give ceil(10 - 3.33) = 7 deaths, and 3 stay. A
// divisor between 0 and 1 gives a negative number, which the clamp turns into no losses.
void Divide(const Targets& units, float divisor) {
    if (units.empty() || divisor == 0) return;
    const auto count = float(units.size());
    const auto losses = int(std::clamp(std::ceil(count - count / divisor), 0.f, count - 1));
    for (int i = 0; i < losses; ++i) units[i]->Kill(false);
}

Unit* CreateInPoseOf(const Unit& old, const Unit& original, bool joinsSquad) {
    return Factory().CreateUnit(original, {.position = old.Position(),
                                           .rotation = old.GetObject().Rotation(),
                                           .squad = joinsSquad ? old.GetUnitsSquad() : nullptr,
                                           .showBuff = true});
}

// The squad and the cell are read, and the lead is passed on, before the old unit dies and is
// destroyed.
void Succeed(Unit& old, Unit& heir) {
    UnitsSquad* squad = old.GetUnitsSquad();
    UnitCell* cell = old.GetUnitCell();
    if (squad && cell) {
        squad->AddUnitToCell(heir, *cell);
        if (old.IsLeader()) squad->AssignSquadLeader(heir);
    }
    old.Kill(false);

    // The death has freed the cell that the two shared.
    if (heir.GetUnitCell()) heir.GetUnitCell()->SetIsUsed(true);
}

// Without a level or a stage switcher the point comes back unchanged.
Vec3 InCurrentStage(Vec3 firstStagePoint) {
    const LevelContainer* level = LevelContainer::Instance();
    const SubLevelsSwitcher* stages = level ? level->subLevelsSwitcher.Get() : nullptr;
    return stages ? firstStagePoint + stages->ViewShift() : firstStagePoint;
}

Vec3 ThrowingPoint() {
    return Ref(Camera::Main())->Position() + ThrowingOffset;
}

void Throw(const BaseProjectile& prefab, Vec3 from, Vec3 to, float damage, float radius) {
    BaseProjectile& projectile = Instantiate(prefab, from, NoRotation, &Level());
    projectile.SetDamage(damage);
    projectile.SetRadius(radius);
    projectile.Launch(to);
}

}  // namespace Brackwater::Battlefield
