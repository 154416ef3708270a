/*
 * Turns raw collider contacts into TriggerEnterHandler calls for subclasses, dropping whatever
 * carries no IDamageable; without a sphere collider nothing is reported.
 */
#include "battle/units/projectiles/BaseProjectile.h"

#include "engine/physics/Collider.h"

namespace Brackwater {

void BaseProjectile::OnCreate() {
    if (sphereCollider) sphereCollider->OnTriggerEnter.Add(this, &BaseProjectile::TouchHandler);
}

void BaseProjectile::TouchHandler(Collider& other) {
    if (auto* damageable = other.GetComponent<IDamageable>()) TriggerEnterHandler(*damageable);
}

}  // namespace Brackwater
