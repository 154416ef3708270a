#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "framework/Namespaces.h"

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Brackwater {

/// Runs a unit's death, once in each life, when its health reaches 0.
class UnitDeath : public Component {
public:
    Event<> OnUnitDeath;
    EventList onDeath;

    bool IsDead() const { return _isDead; }

    /// Otherwise the unit stays as a body, and can be revived.
    bool DestroyOnDeath() const { return destroyOnDeath; }

    void Die(bool showVFX, const ParticleSystem* customVFX = nullptr);
    void Revive();

    void OnCreate() override;

    DESCRIBE(UnitDeath, Component, FIELDS(deathEffect, deadUnitMaterial, destroyOnDeath, onDeath), PROPERTIES(IsDead))

private:
    void HealthChanged();

    Ref<ParticleSystem> deathEffect;
    Ref<Material> deadUnitMaterial;
    bool destroyOnDeath = true;
    bool _isDead = false;
};

}  // namespace Brackwater
