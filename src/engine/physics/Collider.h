#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Roster.h"
#include "engine/physics/Volume.h"

namespace Engine {

/// A volume that overlap queries, rays and triggers can find while it is enabled. It follows its object's position,
/// rotation and scale, and is never solid: walking is kept apart by navigation.
class Collider : public Component, public Roster<Collider> {
public:
    Vec3 center{0};
    bool isTrigger = false;  // read when the collider is switched on

    /// A trigger's contacts with colliders of other objects (ground and debris aside), raised in the physics step.
    /// `OnTriggerStay` comes at each step after the one of entering. A trigger that is switched off forgets its
    /// contacts in silence, and one that nobody listens to costs nothing.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerStay;
    Event<Collider&> OnTriggerExit;

    virtual Volume WorldVolume() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Collider, Component, FIELDS(center, isTrigger))

private:
    friend class ColliderSet;
    friend class TriggerContacts;

    struct Contact {
        uint64_t serial;
        Ref<Collider> other;
    };

    uint64_t _serial = 0;            // rises in the order in which colliders are switched on
    std::vector<Contact> _contacts;  // by serial
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Volume WorldVolume() const override;

    DESCRIBE(SphereCollider, Collider, FIELDS(radius))
};

/// Stands along its object's y.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // with both caps

    Volume WorldVolume() const override;

    DESCRIBE(CapsuleCollider, Collider, FIELDS(radius, height))
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Volume WorldVolume() const override;

    DESCRIBE(BoxCollider, Collider, FIELDS(size))
};

}  // namespace Engine
