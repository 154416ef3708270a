#pragma once

#include "battle/units/IDamageable.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class Unit;

/// One barrel that a unit carries. Its damage is flat: no catalogue multiplier, and none of the carrier's statistics.
class UnitAttachedCannon : public Component {
public:
    /// Fires if it has reloaded.
    void Attack(IDamageable& target);
    void LaunchProjectile(IDamageable& target);

    DESCRIBE(UnitAttachedCannon, Component,
             FIELDS(_projectileLaunchOrigin, _projectilePrefab, _projectileHitParticlePrefab, _projectileSpeed,
                    _projectileDamage, _projectileArc, _projectileDestroyDelay, _projectileLaunchInterval))

private:
    Ref<Object> _projectileLaunchOrigin;  // without it, the barrel's own object
    Ref<Object> _projectilePrefab;
    Ref<ParticleSystem> _projectileHitParticlePrefab;
    float _projectileSpeed = 30;
    float _projectileDamage = 10;
    float _projectileArc = 0;
    float _projectileDestroyDelay = 3;
    float _projectileLaunchInterval = 1;
    double _attackTimestamp = 0;
};

/// The cannons on a unit. They make it stronger, and fire by themselves at whatever it has chosen, even as it walks.
class UnitAttachedCannonRoot : public Component {
public:
    void AttachToUnit(Unit& unit);

    /// Attaches to the carrier unless that is done. By now its base statistics are recorded, without the cannons.
    void Start() override;
    void Update() override;

    DESCRIBE(UnitAttachedCannonRoot, Component, FIELDS(_attachedCannons, _healthFactor, _damageFactor, _carrier))

private:
    std::vector<Ref<UnitAttachedCannon>> _attachedCannons;
    float _healthFactor = 1.25f;
    float _damageFactor = 1.25f;
    Ref<Unit> _carrier;  // a field, so that a copy, which has the factors already, does not get them again
};

}  // namespace Brackwater
