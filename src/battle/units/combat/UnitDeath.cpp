/*
 * Watches the unit's health and runs its death when that reaches 0. The listeners hear of it
 * first, then come the particles, the dead material and, if so set, the destruction of the object.
 */
#include "battle/units/combat/UnitDeath.h"

#include "battle/units/appearance/Particles.h"
#include "battle/units/appearance/SkinnedMeshMaterialInstance.h"
#include "battle/units/combat/Health.h"

namespace Brackwater {
namespace {

constexpr float DeathEffectSeconds = 6;

}  // namespace

void UnitDeath::OnCreate() {
    if (auto* health = GetComponent<Health>()) health->OnHealthChanged.Add(this, &UnitDeath::HealthChanged);
}

void UnitDeath::HealthChanged() {
    if (GetComponent<Health>()->CurrentHealth() <= 0) Die(true);
}

void UnitDeath::Die(bool showVFX, const ParticleSystem* customVFX) {
    // The flag is set before the events are raised, so a listener that leads back here cannot
    // start a second death.
    if (std::exchange(_isDead, true)) return;
    OnUnitDeath();
    Invoke(onDeath);

    if (showVFX) {
        // Placed under the unit's parent, so the effect outlasts a unit that is destroyed below.
        Object* effect = SpawnParticles(customVFX ? customVFX : deathEffect.Get(), Position(), GetObject().Parent());
        if (effect) effect->DestroyAfter(DeathEffectSeconds);
    }
    auto* materials = GetComponent<SkinnedMeshMaterialInstance>();
    if (materials && deadUnitMaterial) materials->ApplyMaterial(deadUnitMaterial, true);
    if (destroyOnDeath) GetObject().Destroy();
}

void UnitDeath::Revive() {
    // A unit that is destroyed on death leaves no body to revive. For the others this resets only
    // the death flag and the material; the health has a `Revive` of its own.
    if (destroyOnDeath) return;
    _isDead = false;
    if (auto* materials = GetComponent<SkinnedMeshMaterialInstance>()) materials->ApplyMaterial(nullptr, true);
}

}  // namespace Brackwater
