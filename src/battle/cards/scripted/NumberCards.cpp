/*
 * Changes how many units stand on the field: some cards reinforce targets, one divides them and
 * others kill them. WriteFace puts the number on the card's label, and Play does the work through
 * Battlefield or directly on the units.
 */
#include "battle/cards/scripted/NumberCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"

namespace Brackwater {

void AddUnitsCard::WriteFace() {
    SetLabelText(fmt::format("+{}", _amount));
}

void AddUnitsCard::Play(const Drop& drop) {
    for (Unit* unit : Fighters(drop.playerUnits)) {
        // The enemy template counts only when _unitPrefab is set too. Without that one, Reinforce
        // gets an empty template for either owner and copies the target.
        const bool takesEnemyPrefab = _unitPrefab && unit->GetOwner() == Owner::Enemy;
        Battlefield::Reinforce(*unit, _amount, takesEnemyPrefab ? _enemyUnitPrefab : _unitPrefab);
    }
}

void MultiplyUnitsCard::WriteFace() {
    SetLabelText(fmt::format("×{}", _amount));
}

void MultiplyUnitsCard::Play(const Drop& drop) {
    // The target itself counts as one: an amount of 3 adds two copies and leaves three units.
    for (Unit* unit : LoyalFighters(drop.playerUnits)) Battlefield::Reinforce(*unit, _amount - 1);
}

void DivideUnitsCard::WriteFace() {
    SetLabelText(fmt::format("÷{}", _amount));
}

void DivideUnitsCard::Play(const Drop& drop) {
    Battlefield::Divide(drop.playerUnits, float(_amount));
    Battlefield::Divide(drop.enemyUnits, float(_amount));
}

void RemoveUnitsCard::WriteFace() {
    SetLabelText(fmt::format("-{}", _affectedUnits));
}

void RemoveUnitsCard::Play(const Drop& drop) {
    for (Unit* unit : drop.AllUnits()) unit->Kill(true);
}

void PoisonCard::WriteFace() {
    SetLabelText(fmt::format("-{}", _affectedUnits));
}

void PoisonCard::Play(const Drop& drop) {
    // Outside the loop, so the puddle also appears when nothing is hit.
    SpawnParticles(_poisonPuddleEffect, drop.point, &Battlefield::Level());
    for (Unit* unit : WithoutBosses(drop.AllUnits())) unit->Kill(true, _poisonDeathEffect);
}

}  // namespace Brackwater
