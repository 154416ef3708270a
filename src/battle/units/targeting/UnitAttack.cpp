/*
 * Finds a target, records it and orders the unit's attack, then searches no more until the target
 * is cleared or gone. Update and SetTarget both go through Engage, which enters the target in
 * `_watchedTargets`; that list, not the event subscription, decides whether a death still concerns
 * this unit. Stop and Revive switch the component off and on around the unit's own death.
 */
#include "battle/units/targeting/UnitAttack.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/brain/UnitBrain.h"
#include "battle/units/targeting/UnitsAttackMatrix.h"
#include "framework/core/RookEngine.h"
#include "game/settings/GameSettings.h"

namespace Brackwater {

void UnitAttack::OnCreate() {
    _unit = GetComponent<Unit>();
}

void UnitAttack::Update() {
    if (!_aggro || _currentTarget) return;
    if (IDamageable* target = FindTarget()) Engage(*target);
}

void UnitAttack::SetAggro(bool isAggressive) {
    _aggro = isAggressive;
    _currentTarget = nullptr;
}

void UnitAttack::SetTarget(IDamageable& target) {
    // The subscription to the old target stays, but its handler will find no entry here and
    // return.
    std::erase(_watchedTargets, _currentTarget.Get());
    Engage(target);
}

void UnitAttack::ResetTarget() {
    if (UnitBrain* brain = _unit->GetUnitBrain()) brain->ResetTarget();
    _currentTarget = nullptr;
}

void UnitAttack::Stop() {
    _currentTarget = nullptr;
    SetEnabled(false);
}

void UnitAttack::Revive() {
    SetEnabled(true);
    _aggro = true;
    ResetTarget();
}

IDamageable* UnitAttack::FindTarget() const {
    TargetIndex& targets = The<UnitsSystem>().TargetsFor(_unit->GetOwner());
    const UnitsAttackMatrix* matrix = GameSettings::Instance()->unitsAttackMatrix;
    const AttackPriority* priority = matrix ? matrix->GetAttackPriority(_unit->GetUnitType()) : nullptr;
    if (priority && priority->hasPriority) {
        // A preferred class wins at any distance: a later one is searched only when those before
        // it have no candidate, and the plain nearest only when all of them fail.
        for (const UnitType type : priority->targetsPriority) {
            if (IDamageable* target = targets.FindNearest(*_unit, type)) return target;
        }
    }
    return targets.FindNearest(*_unit, UnitType::Default);
}

void UnitAttack::Engage(IDamageable& target) {
    _currentTarget = &target;
    std::erase(_watchedTargets, nullptr);
    if (std::ranges::find(_watchedTargets, &target, &Ref<IDamageable>::Get) == _watchedTargets.end()) {
        _watchedTargets.push_back(_currentTarget);
        // Hundreds can share one target, so the subscription is never searched for: `_watchedTargets` says if it holds.
        target.OnDeath.Add(this, [this](IDamageable& dead) { TargetDeathHandler(dead); });
    }
    _unit->Attack(target);
}

void UnitAttack::TargetDeathHandler(IDamageable& target) {
    // Erasing first means that a target subscribed to twice, after SetTarget has chosen it again,
    // is reported once.
    if (std::erase(_watchedTargets, &target) == 0) return;
    onTargetDeath(target);
    _currentTarget = nullptr;
}

}  // namespace Brackwater
