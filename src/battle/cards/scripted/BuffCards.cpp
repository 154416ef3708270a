/*
 * Each card makes a fresh instance of its template for each target, so units do not share a buff.
 * BuffCard::Play picks the player's fighters and leaves the rest to Buff, while the freeze card
 * runs its own loop over the enemy's.
 */
#include "battle/cards/scripted/BuffCards.h"

#include "battle/units/Unit.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/buffs/UnitDebuff.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {

void BuffCard::Play(const Drop& drop) {
    for (Unit* unit : Fighters(drop.playerUnits)) Buff(*unit);
}

void BuffForceFieldCard::Buff(Unit& unit) const {
    if (HasTemplate(*this, _forceFieldBuffPrefab)) unit.AddBuff(Instantiate(*_forceFieldBuffPrefab, &unit.GetObject()));
}

void ElementCard::Buff(Unit& unit) const {
    if (HasTemplate(*this, _elementalBuffPrefab)) unit.AddBuff(Instantiate(*_elementalBuffPrefab, &unit.GetObject()));
}

void BuffWeaponCard::Buff(Unit& unit) const {
    Object* holder = unit.SwordTransform();
    if (unit.SwordsAmount() == 0 || !holder || !HasTemplate(*this, _elementalBuffPrefab)) return;
    // Turns the effect's up axis to the holder's forward, so an effect modelled upright lies along
    // the blade.
    const Quat alongBlade = FromToRotation(Axis::Up, holder->Forward());
    unit.AddBuff(Instantiate(*_elementalBuffPrefab, holder->Position(), alongBlade, holder));
}

void DebuffFreezeCard::Play(const Drop& drop) {
    if (!HasTemplate(*this, _freezeDebuffPrefab)) return;
    for (Unit* unit : Fighters(drop.enemyUnits)) unit->AddDebuff(Instantiate(*_freezeDebuffPrefab, &unit->GetObject()));
}

}  // namespace Brackwater
