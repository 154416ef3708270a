#pragma once

#include "battle/units/IAttacker.h"
#include "battle/units/IUnitComponent.h"
#include "battle/units/matching/UnitsMatchRules.h"
#include "engine/core/EventList.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Brackwater {

class UnitEffects;

/// A trigger that puts an effect on the units that enter it, or stay in it.
class EffectZone : public Component {
public:
    UnitEffectKind effectKind = UnitEffectKind::None;

    /// If the zone's lists allow the unit.
    void ApplyEffect(UnitEffects& effects);

    void OnCreate() override;

    DESCRIBE(EffectZone, Component,
             FIELDS(effectKind, _durationMultipleir, _power, _whitelist, _blacklist, _applyToTheSameOwner,
                    _applyEffectOnTriggerEnter, _applyEffectOnTriggerStay, _disableAfterEffectApplied, _trigger,
                    _onEffectApplied))

protected:
    /// For whom the zone acts; null while it acts for nobody.
    virtual IAttacker* Sender() = 0;

    /// Ends the zone after its one application.
    virtual void Spend() = 0;

    Ref<Collider> _trigger;  // that of its own object, unless set

private:
    void TouchHandler(Collider& other);

    float _durationMultipleir = 1;
    float _power = 1;
    UnitsWhitelist _whitelist;
    UnitsBlacklist _blacklist;
    bool _applyToTheSameOwner = false;
    bool _applyEffectOnTriggerEnter = true;
    bool _applyEffectOnTriggerStay = false;
    bool _disableAfterEffectApplied = false;
    EventList _onEffectApplied;

    bool _isSpent = false;
};

/// An aura: a zone below a unit that acts for it while it lives.
class UnitEffector : public EffectZone, public IUnitComponent {
public:
    void InitializeOn(Unit& unit) override;

    DESCRIBE(UnitEffector, EffectZone)

private:
    IAttacker* Sender() override;
    void Spend() override { DestroyComponent(); }

    Ref<Unit> _unit;
};

/// A zone that stands alone in a level, such as a patch of grass. It has a side of its own, and may be destroyed.
class Effector : public EffectZone, public IDamageable, public IAttacker {
public:
    Ref<ParticleSystem> Disabler;  // runs until the zone is spent

    float MaxHP() const override { return _maxHp; }
    float CurrentHP() const override { return _currentHp; }
    void TakeDamage(float damage, const Component* sender) override;
    float AdditionalUnitRadius() const override { return _additionalUnitRadius; }
    void SetAdditionalUnitRadius(float radius) { _additionalUnitRadius = radius; }
    Owner GetOwner() const override { return _owner; }
    UnitType GetUnitType() const override { return UnitType::Effector; }
    EntityData* GetEntityData() const override { return _entityData; }
    Component& AsComponent() override { return *this; }

    DESCRIBE(Effector, EffectZone,
             FIELDS(_entityData, _owner, _additionalUnitRadius, _canTakeDamage, _maxHp, _currentHp, Disabler))

private:
    IAttacker* Sender() override { return this; }
    void Spend() override;

    Ref<EntityData> _entityData;
    Owner _owner = Owner::None;
    float _additionalUnitRadius = 0;
    bool _canTakeDamage = false;
    float _maxHp = 1;
    float _currentHp = 1;
};

}  // namespace Brackwater
