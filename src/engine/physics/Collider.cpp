/*
 * Enrols a collider with the physics bookkeeping while it is switched on, and works out its
 * world-space volume afresh from the object's current transform at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/PerLaunch.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/TriggerContacts.h"

namespace Engine {

void Collider::OnEnable() {
    Join();
    // This assigns the serial that the trigger entry on the next line copies, so it has to come
    // first.
    PerLaunch<ColliderSet>().Add(*this);
    if (isTrigger) PerLaunch<TriggerContacts>().Add(*this);
}

void Collider::OnDisable() {
    Leave();
    _contacts.clear();
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return Volume::Sphere(GetObject().ToWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::WorldVolume() const {
    const Object& object = GetObject();
    const Vec3 scale = glm::abs(object.WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 at scale 1 give 2 / 2 - 0.5 = 0.5; a capsule no taller than it is
    // wide becomes a sphere.
    const float halfLine = std::max(0.0f, height * scale.y / 2 - worldRadius);
    return {object.ToWorld(center), glm::mat3_cast(object.Rotation()), {0, halfLine, 0}, worldRadius};
}

Volume BoxCollider::WorldVolume() const {
    const Object& object = GetObject();
    return {object.ToWorld(center), glm::mat3_cast(object.Rotation()), glm::abs(size * object.WorldScale()) / 2.0f};
}

}  // namespace Engine
