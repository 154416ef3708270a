/*
 * Changes how many units stand on the field, or which ones. The math and replacing cards act, one
 * side at a time, on the targets that `UnifiedCard` leaves them after its checks and merges. The
 * spawner needs no target, so it works in the earlier hook.
 */
#include "battle/cards/unified/ArmyCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/Unit.h"
#include "battle/units/appearance/UnitLevel.h"

namespace Brackwater {

void MathCard::DataLoadedHandler() {
    // In the order of `MathOperation`, whose value is the index.
    constexpr std::string_view Signs[] = {"+", "-", "×", "÷"};
    SetLabelText(fmt::format("{}{:.7g}", Signs[int(_mathOperation)], _value));
}

void MathCard::UseOnUnitsHandler(Vec3, const Targets& units) {
    switch (_mathOperation) {
        case MathOperation::Addition:
            for (Unit* unit : units) {
                const Unit* prefab = unit->GetOwner() == Owner::Player ? _defaultPlayerPrefab : _defaultEnemyPrefab;
                // A fraction rounds up: a value of 2.5 asks for 3 more for each target.
                Battlefield::Reinforce(*unit, int(std::ceil(_value)), prefab);
            }
            break;
        case MathOperation::Substraction:
            for (Unit* unit : units) unit->Kill(true);
            break;
        case MathOperation::Multiplication:
            // The target itself counts as one: a value of 3 asks for 2 more, and so does 2.5, as
            // 1.5 rounds up.
            for (Unit* unit : units) Battlefield::Reinforce(*unit, int(std::ceil(_value - 1)));
            break;
        case MathOperation::Division: Battlefield::Divide(units, _value); break;
    }
}

void ReplaceUnitCard::UseOnUnitsHandler(Vec3, const Targets& units) {
    const auto quantity = int(_quantity);
    for (Unit* old : units) {
        if (quantity <= 0) {
            old->Kill(false);
            continue;
        }
        old->HighlightOff();
        Unit& first = *CreateHeir(*old, false);
        for (int i = 1; i < quantity; ++i) CreateHeir(*old, true);
        // Comes last, since `CreateHeir` still reads the old unit for each heir.
        Battlefield::Succeed(*old, first);
    }
}

Unit* ReplaceUnitCard::CreateHeir(Unit& old, bool joinsSquad) {
    const Unit* prefab = old.GetOwner() == Owner::Player ? _playerPrefab : _enemyPrefab;
    Unit* heir = Battlefield::CreateInPoseOf(old, prefab ? *prefab : old, joinsSquad);
    if (!heir) return nullptr;

    if (prefab) {
        heir->ApplyUpgrades();
        // Must follow `ApplyUpgrades`, since it sets both speeds anew; the card's own upgrade then
        // works on the result.
        if (_usePreviousData) RestoreValues(*heir, old);
        if (_usePreviousWeapon) heir->CopyWeapons(old);
        if (_usePreviousArmor) heir->CopyArmor(old);
        Upgrade(*heir);
        AddToReplacedUnitsList(old, *heir);
    } else {
        // A plain copy gets neither the card's upgrade nor an entry in the list of replaced units.
        heir->CopyEquipState(old);
    }
    if (auto* badge = heir->GetComponent<UnitLevel>()) badge->Recreate();
    return heir;
}

void SpawnerCard::BeforeUseOnUnitsHandler(const Drop& drop) {
    // The trap wins when both prefabs are set.
    if (_trapPrefab) {
        Battlefield::PlaceTrap(*_trapPrefab, drop.point);
    } else if (HasTemplate(*this, _playerPrefab)) {
        Unit& unit = Battlefield::PlaceUnit(*_playerPrefab, drop.point);
        unit.ApplyUpgrades();
        Upgrade(unit);
    }
}

}  // namespace Brackwater
