/*
 * Ends a debuff through its unit's list, and freezes a unit by switching off its animator and
 * brain until the effects are removed.
 */
#include "battle/units/buffs/UnitDebuff.h"

#include "battle/units/Unit.h"
#include "battle/units/brain/UnitBrain.h"
#include "engine/animation/Animator.h"

namespace Brackwater {
namespace {

void SetFrozen(const Unit& unit, bool isFrozen) {
    if (Animator* animator = unit.GetAnimator()) animator->SetEnabled(!isFrozen);
    if (UnitBrain* brain = unit.GetUnitBrain()) brain->SetEnabled(!isFrozen);
}

}  // namespace

void UnitDebuff::End() {
    _unit->RemoveDebuff(*this);
}

void UnitFreezeDebuff::Activate(Unit& unit) {
    UnitDebuff::Activate(unit);
    // Reads `_unit`, which the base call above has set, so the two cannot change places.
    FitToUnit(_scaleOverrides);
    SetFrozen(unit, true);
}

void UnitFreezeDebuff::RemoveEffects(Unit& unit) {
    UnitDebuff::RemoveEffects(unit);
    SetFrozen(unit, false);
}

}  // namespace Brackwater
