#include "battle/cards/scripted/StrengthCards.h"

#include "battle/units/Unit.h"
#include "battle/units/combat/Health.h"
#include "framework/core/RookEngine.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {

std::string HealthCard::ChangeText() const {
    return fmt::format("{}{:g}%", _sign, CalculatedHealthPercentage() * 100);
}

void HealthCard::WriteFace() {
    SetLabelText("HP\n" + ChangeText());
}

void HealthCard::ShowChange(const Unit& unit) const {
    The<FlyingLabelsController>().SpawnLabel(ChangeText() + " HP", unit.Position(), LabelKind::TipSmall);
}

void IncreaseHealthCard::Play(const Drop& drop) {
    for (Unit* unit : drop.enemyUnits) Heal(*unit);
    for (Unit* unit : drop.playerUnits) Heal(*unit);
}

void IncreaseHealthCard::Heal(Unit& unit) const {
    unit.UnitHealth().SetCurrentHealth(unit.MaxHP());
    unit.AddHealth(unit.MaxHP() * CalculatedHealthPercentage());
    unit.ShowBuff();
    ShowChange(unit);
}

void ReduceHealthCard::Play(const Drop& drop) {
    for (Unit* unit : drop.enemyUnits) {
        unit->TakeDamage(unit->CurrentHP() * CalculatedHealthPercentage());
        ShowChange(*unit);
    }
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
