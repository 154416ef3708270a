/*
 * Fires a unit's attached cannons at the target its own attack has chosen. The root offers that
 * target to its cannons every frame, and a cannon's timer decides whether a ball leaves. Damage
 * falls on landing.
 */
#include "battle/units/projectiles/UnitAttachedCannon.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"
#include "battle/units/projectiles/Flight.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/core/Time.h"

namespace Brackwater {

void UnitAttachedCannon::Attack(IDamageable& target) {
    // With an interval of 1, a shot at 5.0 blocks further ones up to and including 6.0.
    if (Time::Now() <= _attackTimestamp) return;
    _attackTimestamp = Time::Now() + _projectileLaunchInterval;
    LaunchProjectile(target);
}

void UnitAttachedCannon::LaunchProjectile(IDamageable& target) {
    if (!_projectilePrefab) return;

    const Unit* carrier = GetComponentInParent<Unit>();
    // The ball becomes a sibling of the carrier, so it does not move along with it.
    Object* field = carrier ? carrier->GetObject().Parent() : nullptr;
    const Vec3 start = _projectileLaunchOrigin ? _projectileLaunchOrigin->Position() : Position();
    Object& projectile = Instantiate(*_projectilePrefab, start, NoRotation, field);

    // The barrel may be gone by the time the ball lands.
    const auto land = [&projectile, barrel = Ref<Component>(this), target = Ref<IDamageable>(&target),
                       particles = _projectileHitParticlePrefab, damage = _projectileDamage,
                       delay = _projectileDestroyDelay] {
        SpawnParticles(particles, projectile.Position(), projectile.Parent());
        // The ball flies to where the target stood at launch, yet the target takes the damage
        // wherever it is by now.
        if (target) target->TakeDamage(damage, barrel);
        projectile.DestroyAfter(delay);
    };
    Flight::Shoot(projectile, target.AsComponent().Position(), _projectileArc, _projectileSpeed).OnComplete(land);
}

void UnitAttachedCannonRoot::AttachToUnit(Unit& unit) {
    _carrier = &unit;
    // A second call would multiply again: 1.25 twice is 1.5625. Start relies on _carrier to
    // prevent that.
    unit.MultiplyHealth(_healthFactor);
    unit.MultiplyDamage(_damageFactor);
}

void UnitAttachedCannonRoot::Start() {
    Unit* unit = GetComponentInParent<Unit>();
    if (unit && !_carrier) AttachToUnit(*unit);
}

void UnitAttachedCannonRoot::Update() {
    const UnitAttack* attack = _carrier ? _carrier->GetUnitAttack() : nullptr;
    IDamageable* target = attack ? attack->CurrentTarget() : nullptr;
    if (!target) return;

    for (UnitAttachedCannon* cannon : _attachedCannons) {
        if (cannon) cannon->Attack(*target);
    }
}

}  // namespace Brackwater
