/*
 * Lobs a ball that damages what it touches until it lands, where its collider and ball go off and
 * the explosion plays.
 */
#include "battle/units/projectiles/Fireball.h"

#include "battle/units/Unit.h"
#include "battle/units/projectiles/Flight.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "meta/progression/missions/MissionManager.h"

namespace Brackwater {

void Fireball::Launch(Vec3 targetPosition) {
    // The radius is copied here, so SetRadius has to be called before Launch to count.
    if (sphereCollider) sphereCollider->radius = Radius();
    Flight::Lob(GetObject(), targetPosition, speed).OnComplete({this, &Fireball::Explode});
}

void Fireball::TriggerEnterHandler(IDamageable& damageable) {
    const float multiplier = Catalogue().GetDamageMultiplier(*this, damageable);
    // Immune targets leave before the mission counters, so they add no burn.
    if (multiplier == ImmuneMultiplier) return;

    if (const auto* unit = dynamic_cast<const Unit*>(&damageable)) {
        if (unit->GetOwner() == Owner::Player) return;
        MissionManager::IncrementMissionObjective(MissionType::BURN_SOLDIER);
        // A chicken counts towards both objectives, at the touch rather than at death.
        if (unit->GetUnitKind() == UnitKind::Chicken)
            MissionManager::IncrementMissionObjective(MissionType::CHICKEN_BURN);
    }
    damageable.TakeDamage(multiplier * Damage(), this);
}

void Fireball::Explode() {
    if (sphereCollider) sphereCollider->SetEnabled(false);
    if (_ball) _ball->SetActive(false);
    GetObject().SetRotation(NoRotation);
    if (explosionParticle) explosionParticle->Play();
}

}  // namespace Brackwater
