/*
 * Turns a unit's movement and combat calls into animator parameters, sent to the main animator
 * and, with a few exceptions, to the additional ones as well. Running is read from the agent on
 * each Update, while the rest is pushed by callers. AnimInvoker carries calls the other way, from
 * an animated object up to the UnitAnimator.
 */
#include "battle/units/appearance/UnitAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

// Compared with a squared length, so running begins at a speed of about 0.16.
constexpr float SqrRunningSpeed = 0.025f;

const Symbol Run("Run");
const Symbol Attack("Attack");
const Symbol BowAttack("BowAttack");
const Symbol Victory("Victory");
const Symbol Death("Death");
const Symbol AttackSpeedFactor("AttackSpeedFactor");
const Symbol IsBowEquipped("IsBowEquipped");
const Symbol IsCrossbowEquipped("IsCrossbowEquipped");
const Symbol IsRifleEquipped("IsRifleEquipped");
const Symbol IsThrowableEquipped("IsThrowableEquipped");
const Symbol IsStaffEquipped("IsStaffEquipped");

Symbol WeaponFlag(UnitItemType type) {
    switch (type) {
        case UnitItemType::Rifle: return IsRifleEquipped;
        case UnitItemType::Grenade:
        case UnitItemType::Spear:
        case UnitItemType::Hatchet: return IsThrowableEquipped;
        case UnitItemType::Crossbow: return IsCrossbowEquipped;
        case UnitItemType::Staff: return IsStaffEquipped;
        // Every type not listed above shares this flag.
        default: return IsBowEquipped;
    }
}

}  // namespace

template <class F>
void UnitAnimator::ForEachAnimator(F visit) {
    if (_animator) visit(*_animator);
    for (Animator* animator : _additionalAnimators) {
        if (animator) visit(*animator);
    }
}

void UnitAnimator::SetBool(Symbol parameter, bool value) {
    ForEachAnimator([&](Animator& animator) { animator.SetBool(parameter, value); });
}

void UnitAnimator::OnCreate() {
    _animator = _mainAnimator ? _mainAnimator.Get() : GetComponentInChildren<Animator>();
    _agent = GetComponent<NavAgent>();
    ResetAttackSpeed();
}

void UnitAnimator::Update() {
    if (!_agent) return;
    const bool isRunning = SqrLength(_agent->Velocity()) > SqrRunningSpeed;
    // The animators are told of changes alone. Revive empties `_isShownRunning`, and empty differs
    // from both true and false, so the next update sends Run in any case.
    if (std::exchange(_isShownRunning, isRunning) != isRunning) SetBool(Run, isRunning);
}

void UnitAnimator::PlayMeleeAttack() {
    SetBool(Attack, true);
}

void UnitAnimator::StopMeleeAttack() {
    SetBool(Attack, false);
}

void UnitAnimator::PlayBowAttack(UnitItemType bowType) {
    // The main animator alone, so that one shot is not raised by each of them.
    if (_animator) _animator->SetBool(BowAttack, true);
    SetBool(WeaponFlag(bowType), true);
}

void UnitAnimator::StopBowAttack() {
    SetBool(BowAttack, false);
}

void UnitAnimator::PlayVictory() {
    ForEachAnimator([](Animator& animator) { animator.SetTrigger(Victory); });
}

void UnitAnimator::PlayDeath() {
    ForEachAnimator([](Animator& animator) { animator.SetTrigger(Death); });
}

void UnitAnimator::Revive() {
    ForEachAnimator([](Animator& animator) { animator.Rebind(); });
    _isShownRunning.reset();
    SetAttackSpeed(_currentAttackSpeed);  // which rebinding has forgotten
}

void UnitAnimator::ChangeAnimationsPreset(EquipmentKind kind) {
    const auto preset = std::ranges::find(_animationsPresets, kind, &AnimationsPreset::equipmentKind);
    // A kind without a preset keeps the current controller. The additional animators are not
    // switched.
    if (_animator && preset != _animationsPresets.end()) _animator->SetController(preset->animatorController);
}

void UnitAnimator::SetAttackSpeed(float speed) {
    // Kept so that Revive can send it again.
    _currentAttackSpeed = speed;
    ForEachAnimator([&](Animator& animator) { animator.SetFloat(AttackSpeedFactor, speed); });
}

void AnimInvoker::OnCreate() {
    // A receiver that is already set wins; otherwise one is looked for among the parents, and
    // without any the calls below do nothing.
    if (!SendToUnit) SendToUnit = GetComponentInParent<UnitAnimator>();
}

void AnimInvoker::OnAttack() {
    if (SendToUnit) SendToUnit->OnAttack();
}

void AnimInvoker::OnBowShot() {
    if (SendToUnit) SendToUnit->OnBowShot();
}

}  // namespace Brackwater
