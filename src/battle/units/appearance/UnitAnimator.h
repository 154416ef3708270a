#pragma once

#include <optional>

#include "battle/units/equipment/UnitItem.h"
#include "engine/core/EventList.h"

namespace Engine {
class Animator;
class AnimatorController;
class NavAgent;
}  // namespace Engine

namespace Brackwater {

/// The animations of a unit that has been given equipment of that kind.
struct AnimationsPreset {
    EquipmentKind equipmentKind = EquipmentKind::Melee;
    Ref<AnimatorController> animatorController;

    DESCRIBE(AnimationsPreset, void, FIELDS(equipmentKind, animatorController))
};

/// Drives a unit's animators, and turns the hit and release frames of their clips into events.
class UnitAnimator : public Component {
public:
    Event<> OnAttackPerformed;
    Event<> OnBowShotPerformed;

    Animator* GetAnimator() const { return _animator; }
    const std::vector<Ref<Animator>>& AdditionalAnimators() const { return _additionalAnimators; }

    void PlayMeleeAttack();
    void StopMeleeAttack();
    void PlayBowAttack(UnitItemType bowType);
    void StopBowAttack();
    void PlayVictory();
    void PlayDeath();
    void Revive();
    void ChangeAnimationsPreset(EquipmentKind kind);

    float CurrentAttackSpeed() const { return _currentAttackSpeed; }
    void SetAttackSpeed(float speed);
    void ResetAttackSpeed() { SetAttackSpeed(attackSpeed); }

    void OnAttack() { OnAttackPerformed(); }
    void OnBowShot() { OnBowShotPerformed(); }

    void OnCreate() override;
    void Update() override;

    DESCRIBE(UnitAnimator, Component, FIELDS(_mainAnimator, _additionalAnimators, _animationsPresets, attackSpeed),
             PROPERTIES(CurrentAttackSpeed), METHODS(OnAttack, OnBowShot))

private:
    template <class F>
    void ForEachAnimator(F visit);

    void SetBool(Symbol parameter, bool value);

    // What every frame reads first, so that it shares a cache line with the start of the component.
    std::optional<bool> _isShownRunning;  // what the animators were last told, so that a frame only tells a change
    Ref<NavAgent> _agent;

    Ref<Animator> _mainAnimator;  // without it, the first below the unit
    std::vector<Ref<Animator>> _additionalAnimators;
    std::vector<AnimationsPreset> _animationsPresets;
    float attackSpeed = 1;

    float _currentAttackSpeed = 1;
    Ref<Animator> _animator;
};

/// Passes the attack events of the model that it sits on to the unit.
class AnimInvoker : public Component {
public:
    Ref<UnitAnimator> SendToUnit;  // without it, the nearest above

    void OnAttack();
    void OnBowShot();

    void OnCreate() override;

    DESCRIBE(AnimInvoker, Component, FIELDS(SendToUnit), METHODS(OnAttack, OnBowShot))
};

/// Passes the animation events of the model that it sits on to whatever its template wires up.
class AnimatorEvent : public Component {
public:
    EventList animatorEvent0;
    EventList animatorEvent1;
    EventList animatorEvent2;
    EventList onAttack;
    EventList onBowAttack;

    void NewEvent() { Invoke(animatorEvent0); }
    void NewEvent1() { Invoke(animatorEvent1); }
    void NewEvent2() { Invoke(animatorEvent2); }
    void OnAttack() { Invoke(onAttack); }
    void OnBowAttack() { Invoke(onBowAttack); }
    void OnBowShot() { Invoke(onBowAttack); }

    DESCRIBE(AnimatorEvent, Component, FIELDS(animatorEvent0, animatorEvent1, animatorEvent2, onAttack, onBowAttack),
             METHODS(NewEvent, NewEvent1, NewEvent2, OnAttack, OnBowAttack, OnBowShot))
};

}  // namespace Brackwater
