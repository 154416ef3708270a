/*
 * Routes overlap queries to the shared collider set and the physics step to the trigger contacts.
 * Rays bypass the grid and try each member collider in turn.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerLaunch.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/TriggerContacts.h"

namespace Engine::Physics {

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    PerLaunch<ColliderSet>().Find(Volume::Sphere(center, radius), layers, found);
    return found;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> hit;
    for (Collider* collider : Collider::Members()) {
        if (!layers.Contains(collider->GetObject().GetLayer())) continue;
        if (const auto distance = collider->WorldVolume().Raycast(ray.origin, ray.direction, maxDistance)) {
            hit = {collider, ray.At(*distance), *distance};
            // Later colliders can only win by being no farther, so the last hit is the nearest:
            // after one at 8, a surface at 12 is turned down.
            maxDistance = *distance;
        }
    }
    return hit;
}

void Step() {
    PerLaunch<TriggerContacts>().Step();
}

}  // namespace Engine::Physics
