/*
 * Creates a shot when the unit's animator reports the release, and hands its flight and damage to
 * a UnitShot.
 */
#include "battle/units/projectiles/UnitBowProjectile.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/projectiles/UnitShot.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {

void UnitBowProjectile::OnCreate() {
    if (auto* animator = GetComponentInChildren<UnitAnimator>()) {
        animator->OnBowShotPerformed.Add(this, &UnitBowProjectile::LaunchProjectile);
    }
}

void UnitBowProjectile::LaunchProjectile() {
    // Read at release, not when the attack began; with no target at that moment, no shot leaves.
    IDamageable* target = GetComponent<UnitDamage>()->Target();
    if (!target || !shot.projectilePrefab) return;

    const Vec3 start = spawnPoint ? spawnPoint->Position() : Position();
    // Placed beside the unit, not under it, so the shot does not move with it.
    Object& projectile = Instantiate(*shot.projectilePrefab, start, NoRotation, GetObject().Parent());
    projectile.AddComponent<UnitShot>().Launch(*GetComponent<Unit>(), *target, shot, _hitParticlesOverrideY);
}

}  // namespace Brackwater
