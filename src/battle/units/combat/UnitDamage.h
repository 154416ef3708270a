#pragma once

#include "battle/units/IDamageable.h"
#include "battle/units/effects/UnitEffectKind.h"

namespace Brackwater {

class Unit;

/// Holds a unit's damage value, and deals its melee hit at the hit frame of the attack animation.
class UnitDamage : public Component {
public:
    Event<> OnDamageChanged;

    /// Raising it hurts this unit by that amount.
    Event<float> OnDamaged;

    float Damage() const { return damage; }
    void SetDamage(float value);
    IDamageable* Target() const { return _target; }
    void SetTarget(IDamageable* target) { _target = target; }

    /// Strikes the target if it is in reach, and then the foes around.
    void MakeDamage();

    /// The hit on a bystander: no range test and no hit effect.
    void MakeDamage(IDamageable& target) { Strike(target, *this); }

    void OnCreate() override;

    DESCRIBE(UnitDamage, Component,
             FIELDS(_vfxOnAttack, _overrideVfxY, _destroyVfxAfter, damage, _meleeAoeRadius, _aoeLayerMask, _effects))

private:
    bool IsInReach(IDamageable& target) const;
    void Strike(IDamageable& target, const Component& sender);
    void StrikeBystanders(const IDamageable& target);
    void ShowAttackEffect() const;

    Ref<Object> _vfxOnAttack;
    float _overrideVfxY = -1;  // a world height; -1 keeps the unit's
    float _destroyVfxAfter = 3;
    float damage = 1;
    float _meleeAoeRadius = -1;  // around the attacker; 0 or below for none
    LayerMask _aoeLayerMask;
    std::vector<WeaponUnitEffect> _effects;

    Ref<Unit> _unit;
    Ref<IDamageable> _target;
};

}  // namespace Brackwater
