#pragma once

#include "engine/physics/Collider.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Relays the contacts of its object's trigger collider, which is on exactly while this component is.
class Trigger : public Component {
public:
    Event<Collider&> OnTriggerEntered;
    Event<Collider&> OnTriggerExited;
    Event<Collider&> OnTriggerStaying;

    void Enable() { SetColliderEnabled(true); }
    void Disable() { SetColliderEnabled(false); }

    void OnCreate() override;
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }

    DESCRIBE(Trigger, Component)

private:
    void SetColliderEnabled(bool isEnabled);

    Ref<Collider> _collider;
};

}  // namespace Brackwater
