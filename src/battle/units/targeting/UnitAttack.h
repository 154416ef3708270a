#pragma once

#include "battle/units/IDamageable.h"

namespace Brackwater {

class Unit;

/// Gives a unit its target. While it is aggressive and has none, it looks every frame for the nearest of the classes
/// that the attack matrix prefers, orders the attack, and then waits for that target's death.
class UnitAttack : public Component {
public:
    Event<IDamageable&> onTargetDeath;

    bool Aggro() const { return _aggro; }

    /// Also drops the target.
    void SetAggro(bool isAggressive);
    IDamageable* CurrentTarget() const { return _currentTarget; }
    void SetTarget(IDamageable& target);

    /// Drops the target and sends the unit back to its cell.
    void ResetTarget();

    /// For the unit's death and revival.
    void Stop();
    void Revive();

    bool IsFacingTargets() const { return _isFacingTargets; }
    Object* OverrideFacingObject() const { return _overrideFacingObject; }

    void OnCreate() override;
    void Update() override;

    DESCRIBE(UnitAttack, Component, FIELDS(_isFacingTargets, _overrideFacingObject), PROPERTIES(Aggro, CurrentTarget))

private:
    IDamageable* FindTarget() const;
    void Engage(IDamageable& target);
    void TargetDeathHandler(IDamageable& target);

    // What every frame reads first, so that it shares a cache line with the start of the component.
    bool _aggro = false;
    bool _isFacingTargets = true;  // whether a ranged attacker turns to its target
    Ref<IDamageable> _currentTarget;

    Ref<Object> _overrideFacingObject;  // what it then turns in place of its body
    Ref<Unit> _unit;

    /// The targets whose death starts a new search: the present one, and earlier ones that were dropped.
    std::vector<Ref<IDamageable>> _watchedTargets;
};

}  // namespace Brackwater
