#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// What a ranged weapon shoots, and how.
struct ShotSettings {
    static constexpr float DefaultSpeed = 50;
    static constexpr float DefaultDestroyDelay = 3;

    Ref<Object> projectilePrefab;
    Ref<ParticleSystem> hitParticle;
    float projectileSpeed = DefaultSpeed;      // world units per second, along the straight line
    float projectileArc = 0;                   // the height of the jump
    float effectRadius = 0;                    // above 0: hurts every foe this close to the landing point
    float destroyDelay = DefaultDestroyDelay;  // seconds for which the landed projectile stays

    DESCRIBE(ShotSettings, void,
             FIELDS(projectilePrefab, hitParticle, projectileSpeed, projectileArc, effectRadius, destroyDelay))
};

}  // namespace Brackwater
