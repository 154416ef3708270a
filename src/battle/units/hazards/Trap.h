#pragma once

#include <map>
#include <optional>

#include "battle/units/IAttacker.h"
#include "battle/units/IDamageable.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Brackwater {

class Unit;

/// A hazard that fires when a unit of another side walks in, or when its health runs out. Firing hurts all around it
/// once; for its lifetime it then goes on hurting and slowing those who are near. A spent trap stays on the field.
class Trap : public Component, public IDamageable, public IAttacker {
public:
    void Activate();
    void ShowSpawnEffect();

    /// Ends the trap's lifetime now, fired or not: it hurts and slows no more, and those it slowed get their speed
    /// back.
    void Spend();

    /// A registered trap is a target, and keeps its side from being wiped out. Only one that units may attack can be.
    void Register();
    void Unregister();
    bool IsRegistered() const { return _isRegistered; }
    bool IsSpent() const;

    float MaxHP() const override { return _maxHp; }
    float CurrentHP() const override { return _currentHp; }
    void TakeDamage(float damage, const Component* sender) override;
    float AdditionalUnitRadius() const override { return _additionalUnitRadius; }
    void SetAdditionalUnitRadius(float radius) { _additionalUnitRadius = radius; }
    Owner GetOwner() const override { return _owner; }
    UnitType GetUnitType() const override { return UnitType::Trap; }
    EntityData* GetEntityData() const override { return _entityData; }
    Component& AsComponent() override { return *this; }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { Unregister(); }

    DESCRIBE(Trap, Component,
             FIELDS(_trapOrigin, _spawnParticle, _activationParticle, _animator, _unitLayerMask, _isHiding,
                    _activateOnTouch, _lifeTime, _effectRadius, _damage, _repeatingDamage, _repeatingDamageInterval,
                    _canAttackSameOwner, _speedModifier, _entityData, _canTakeDamage, _canBeAttackedByUnits,
                    _canBeAttackedByProjectiles, _owner, _additionalUnitRadius, _maxHp, _currentHp),
             PROPERTIES(IsRegistered, IsSpent))

private:
    void TouchHandler(Collider& other);
    void Burst();
    void HurtAndSlow(Unit& unit);
    Routine Expire();
    void Die();

    Ref<Object> _trapOrigin;  // what is seen of the trap
    Ref<ParticleSystem> _spawnParticle;
    Ref<ParticleSystem> _activationParticle;
    Ref<Animator> _animator;
    LayerMask _unitLayerMask;
    bool _isHiding = true;  // `_trapOrigin` vanishes on firing
    bool _activateOnTouch = true;
    float _lifeTime = 0;  // seconds after firing; 0 is spent at once
    float _effectRadius = 1;
    float _damage = 1;
    float _repeatingDamage = 0.1f;       // share of a victim's maximum health
    float _repeatingDamageInterval = 0;  // seconds; 0 for none
    bool _canAttackSameOwner = false;    // with the burst; the repeats always spare its own side
    float _speedModifier = 0.5f;
    Ref<EntityData> _entityData;
    bool _canTakeDamage = false;
    bool _canBeAttackedByUnits = false;
    bool _canBeAttackedByProjectiles = false;
    Owner _owner = Owner::None;
    float _additionalUnitRadius = 0;
    float _maxHp = 1;
    float _currentHp = 1;

    Ref<Collider> _trigger;
    std::map<int, Ref<Unit>> _unitsWithModifiedSpeed;  // by id
    std::optional<double> _repeatingDamageTimestamp;
    bool _isRegistered = false;
};

}  // namespace Brackwater
