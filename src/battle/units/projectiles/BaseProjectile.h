#pragma once

#include "battle/units/IAttacker.h"
#include "battle/units/IDamageable.h"

namespace Engine {
class Collider;
class SphereCollider;
}  // namespace Engine

namespace Brackwater {

/// Marks a sender of damage as a projectile, which some traps are set off by.
class IProjectile {
protected:
    virtual ~IProjectile() = default;
};

/// Something that the player throws, and that hits whatever damageable it touches.
class BaseProjectile : public Component, public IAttacker, public IProjectile {
public:
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    UnitType GetUnitType() const override { return UnitType::Projectile; }
    EntityData* GetEntityData() const override { return _entityData; }
    Owner GetOwner() const override { return Owner::Player; }

    virtual void Launch(Vec3 targetPosition) = 0;
    virtual void TriggerEnterHandler(IDamageable& damageable) = 0;

    void OnCreate() override;

    DESCRIBE(BaseProjectile, Component, FIELDS(sphereCollider, _entityData, _damage, _radius))

protected:
    Ref<SphereCollider> sphereCollider;

private:
    void TouchHandler(Collider& other);

    Ref<EntityData> _entityData;
    float _damage = 1;
    float _radius = 0.35f;
};

}  // namespace Brackwater
