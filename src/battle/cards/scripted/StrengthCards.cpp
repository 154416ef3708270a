/*
 * Changes the health, or the size and strength, of units under a drop. The health cards take whole
 * sides of it, and the size cards only the loyal fighters, since their `Judge` asks for just one.
 * Face, label and amount of a health card come from one share, so they agree.
 */
#include "battle/cards/scripted/StrengthCards.h"

#include "battle/cards/CardHelpers.h"
#include "battle/units/Unit.h"
#include "battle/units/combat/Health.h"
#include "framework/core/RookEngine.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {

std::string HealthCard::ChangeText() const {
    // A target of 0.75 leaves a share of 0.25, printed as 25% after the sign.
    return fmt::format("{}{:g}%", _sign, CalculatedHealthPercentage() * 100);
}

void HealthCard::WriteFace() {
    SetLabelText("HP\n" + ChangeText());
}

void HealthCard::ShowChange(const Targets& units) const {
    if (units.empty()) return;
    The<FlyingLabelsController>().SpawnLabel(ChangeText() + " HP", CardHelpers::MiddleOf(units), LabelKind::TipSmall);
}

void IncreaseHealthCard::Play(const Drop& drop) {
    for (Unit* unit : drop.enemyUnits) Heal(*unit);
    for (Unit* unit : drop.playerUnits) Heal(*unit);
    ShowChange(drop.AllUnits());
}

void IncreaseHealthCard::Heal(Unit& unit) const {
    // Fills up first, then adds a share of the maximum: with 100 and a share of 0.5, 50 more.
    unit.UnitHealth().SetCurrentHealth(unit.MaxHP());
    unit.AddHealth(unit.MaxHP() * CalculatedHealthPercentage());
    unit.ShowBuff();
}

void ReduceHealthCard::Play(const Drop& drop) {
    // The share is of what is left: a unit at 40 of 100 takes 20 at a share of 0.5.
    for (Unit* unit : drop.enemyUnits) unit->TakeDamage(unit->CurrentHP() * CalculatedHealthPercentage());
    ShowChange(drop.enemyUnits);
}

void GiantCard::Play(const Drop& drop) {
    for (Unit* unit : LoyalFighters(drop.playerUnits)) {
        unit->TurnToGiant(_healthFactor * _healthMultiplier, _damageFactor * _damageMultiplier, _scaleFactor);
    }
}

void ShrinkCard::Play(const Drop& drop) {
    for (Unit* unit : LoyalFighters(drop.enemyUnits)) unit->Shrink(_healthFactor, _damageFactor, _scaleFactor);
}

}  // namespace Brackwater
