/*
 * Applies buffs to a unit and takes their effects back on removal: changed stats and material, a
 * timed force field, or stronger weapons. Each Activate runs its base class first and then adds
 * its own effect, and RemoveEffects mirrors it. The force field alone ends by itself, on a timer
 * that starts with the fight.
 */
#include "battle/units/buffs/UnitBuff.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/SkinnedMeshMaterialInstance.h"
#include "battle/units/combat/Health.h"
#include "engine/core/Time.h"
#include "levels/flow/FightChecker.h"

namespace Brackwater {
namespace {

void Recolor(Unit& unit, Ref<Material> material) {
    if (auto* materials = unit.GetComponent<SkinnedMeshMaterialInstance>()) {
        unit.HighlightOff();
        materials->ApplyMaterial(material, false);
    }
}

}  // namespace

void UnitBuff::Activate(Unit& unit) {
    UnitCondition::Activate(unit);
    if (_isShowingBuffEffect) unit.ShowBuff();
}

void UnitBuff::End() {
    _unit->RemoveBuff(*this);
}

Object* UnitBuff::ParticleParent() const {
    return _unit->GetObject().Parent();
}

void UnitElementalBuff::Activate(Unit& unit) {
    UnitBuff::Activate(unit);
    unit.MultiplyHealth(_healthFactor);
    unit.MultiplyDamage(_damageFactor);
    unit.MultiplySpeed(_speedFactor);
    const Ref<Material> material = unit.GetOwner() == Owner::Player ? _material : _enemyMaterial;
    // Without a material for the unit's side, the unit keeps its look and only the stats change.
    if (material) Recolor(unit, material);
}

void UnitElementalBuff::RemoveEffects(Unit& unit) {
    UnitBuff::RemoveEffects(unit);
    // Divides by the same factors that Activate multiplied by, so they must not change in between
    // and must not be zero: a factor of 1.5 is undone by dividing by 1.5.
    unit.DivideHealth(_healthFactor);
    unit.DivideDamage(_damageFactor);
    unit.DivideSpeed(_speedFactor);
    if (_material) Recolor(unit, nullptr);
}

void UnitForceFieldBuff::Activate(Unit& unit) {
    UnitBuff::Activate(unit);
    FitToUnit(_scaleOverrides);
    // Protection begins at once, while its time is counted only from the start of the fight, so
    // waiting beforehand costs nothing.
    unit.UnitHealth().SetInvincibilityState(true);
    if (auto* fight = FightChecker::Current()) fight->OnFightStarted.Add(this, &UnitForceFieldBuff::EnableEffect);
}

void UnitForceFieldBuff::EnableEffect() {
    // Only the first start sets the end: a fight that starts at 12 with a duration of 5 ends the
    // effect at 17, and a repeated event does not extend it.
    if (!_effectEndTimestamp) _effectEndTimestamp = Time::Now() + _effectDuration;
}

void UnitForceFieldBuff::Update() {
    if (_effectEndTimestamp && Time::Now() >= *_effectEndTimestamp) End();
}

void UnitForceFieldBuff::RemoveEffects(Unit& unit) {
    UnitBuff::RemoveEffects(unit);
    // Ends the subscription made in Activate, so that a later fight does not start the timer of a
    // removed buff.
    if (auto* fight = FightChecker::Current()) fight->OnFightStarted.Remove(this);
    // Lets a buff that is activated again wait for a fight and run its full duration.
    _effectEndTimestamp.reset();
    unit.UnitHealth().SetInvincibilityState(false);
}

void UnitWeaponBuff::Activate(Unit& unit) {
    UnitBuff::Activate(unit);
    unit.MultiplyDamage(_damageFactor);
}

void UnitWeaponBuff::RemoveEffects(Unit& unit) {
    UnitBuff::RemoveEffects(unit);
    unit.DivideDamage(_damageFactor);
}

}  // namespace Brackwater
