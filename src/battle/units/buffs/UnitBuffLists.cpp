/*
 * Keeps a unit's two lists of conditions, buffs and debuffs, through templates that both share.
 * Adding a condition first takes off the one of the same class, then activates the new one.
 * Removing deactivates it, which also destroys its object.
 */
#include "battle/units/Unit.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/buffs/UnitDebuff.h"

namespace Brackwater {
namespace {

template <class Condition>
void Remove(std::vector<Ref<Condition>>& conditions, Condition& condition) {
    // The erase count is the guard: a condition that is not on this list, or was already taken
    // off, is left alone.
    if (std::erase(conditions, &condition) > 0) condition.Deactivate();
}

template <class Condition>
void Add(std::vector<Ref<Condition>>& conditions, Condition& condition, Unit& unit) {
    // The class alone decides, not the element: a water `UnitElementalBuff` replaces a fire one.
    const auto isSameClass = [&](const Condition* old) { return old && &old->GetType() == &condition.GetType(); };
    if (const auto old = std::ranges::find_if(conditions, isSameClass); old != conditions.end()) {
        Remove(conditions, **old);
    }
    conditions.push_back(&condition);
    condition.Activate(unit);
}

/// A copy's statistics already hold the factors of its conditions, which have never been activated.
template <class Condition>
void Adopt(std::vector<Ref<Condition>>& conditions, Unit& unit) {
    conditions.clear();
    for (Condition* condition : unit.GetObject().GetComponentsInChildren<Condition>()) {
        conditions.push_back(condition);
        // Undoing comes first so that a copied factor of 2 is not applied again and turned into 4.
        condition->RemoveEffects(unit);
        condition->Activate(unit);
    }
}

}  // namespace

void Unit::AddBuff(UnitBuff& buff) {
    Add(_currentBuffs, buff, *this);
}

void Unit::RemoveBuff(UnitBuff& buff) {
    Remove(_currentBuffs, buff);
}

void Unit::AddDebuff(UnitDebuff& debuff) {
    Add(_currentDebuffs, debuff, *this);
}

void Unit::RemoveDebuff(UnitDebuff& debuff) {
    Remove(_currentDebuffs, debuff);
}

void Unit::RemoveWeaponBuffs() {
    // Walks a copy, because `RemoveBuff` erases from the list itself.
    for (UnitBuff* buff : std::vector(_currentBuffs)) {
        if (dynamic_cast<UnitWeaponBuff*>(buff)) RemoveBuff(*buff);
    }
}

void Unit::ReapplyCopiedBuffs() {
    Adopt(_currentBuffs, *this);
    Adopt(_currentDebuffs, *this);
}

}  // namespace Brackwater
