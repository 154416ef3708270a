#pragma once

#include "engine/core/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Makes a copy of an optional particle template at a world pose, and plays it. Null without a template.
inline Object* SpawnParticles(const ParticleSystem* prefab, Vec3 position, Object* parent, Quat rotation = NoRotation) {
    if (!prefab) return nullptr;
    ParticleSystem& particles = Instantiate(*prefab, position, rotation, parent);
    particles.Play();
    return &particles.GetObject();
}

/// Plays an optional effect from its beginning.
inline void RestartParticles(ParticleSystem* particles) {
    if (!particles) return;
    particles->Stop();
    particles->Play();
}

/// The point at a template's fixed world height, of which -1 means none.
inline Vec3 WithOverrideY(Vec3 point, float height) {
    return {point.x, height == -1 ? point.y : height, point.z};
}

}  // namespace Brackwater
