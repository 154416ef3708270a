/*
 * Hooks the three contact events of the collider on the same object and passes each on through the
 * component's own event, with the other collider as its argument.
 */
#include "game/utils/Trigger.h"

namespace Brackwater {

void Trigger::OnCreate() {
    _collider = GetComponent<Collider>();
    if (!_collider) return;
    _collider->OnTriggerEnter.Add(this, [this](Collider& other) { OnTriggerEntered(other); });
    _collider->OnTriggerExit.Add(this, [this](Collider& other) { OnTriggerExited(other); });
    _collider->OnTriggerStay.Add(this, [this](Collider& other) { OnTriggerStaying(other); });
    // A switch made before `_collider` was set did nothing, so the collider is brought in line
    // here.
    _collider->SetEnabled(IsEnabled());
}

void Trigger::SetColliderEnabled(bool isEnabled) {
    if (_collider) _collider->SetEnabled(isEnabled);
}

}  // namespace Brackwater
