#pragma once

#include "battle/units/projectiles/ShotSettings.h"
#include "engine/core/Component.h"

namespace Brackwater {

/// Fires a ranged unit's shots, at the release frame of its attack animation.
class UnitBowProjectile : public Component {
public:
    const ShotSettings& Settings() const { return shot; }
    void UpdateSettings(const ShotSettings& settings) { shot = settings; }

    void LaunchProjectile();

    void OnCreate() override;

    DESCRIBE(UnitBowProjectile, Component, FIELDS(shot, spawnPoint, _hitParticlesOverrideY))

private:
    ShotSettings shot;
    Ref<Object> spawnPoint;
    float _hitParticlesOverrideY = -1;  // a world height; -1 keeps the projectile's
};

}  // namespace Brackwater
