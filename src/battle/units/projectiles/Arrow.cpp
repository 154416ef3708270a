/*
 * Lobs an arrow at a point and damages non-player units through trigger contacts until the flight
 * completes.
 */
#include "battle/units/projectiles/Arrow.h"

#include "battle/units/Unit.h"
#include "battle/units/projectiles/Flight.h"
#include "engine/physics/Collider.h"

namespace Brackwater {

void Arrow::OnCreate() {
    if (boxCollider) boxCollider->OnTriggerEnter.Add(this, &Arrow::TouchHandler);
}

void Arrow::Launch(Vec3 targetPosition) {
    // Landing switches the collider off, so that units walking into the spent arrow take no
    // damage.
    Flight::Lob(GetObject(), targetPosition, speed).OnComplete([collider = boxCollider] {
        if (collider) collider->SetEnabled(false);
    });
}

void Arrow::TouchHandler(Collider& other) {
    Unit* unit = other.GetComponent<Unit>();
    if (unit && unit->GetOwner() != Owner::Player) unit->TakeDamage(_damage, this);
}

}  // namespace Brackwater
