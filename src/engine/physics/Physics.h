#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

namespace Physics {

inline const Vec3 Gravity{0, -9.81f, 0};

/// The enabled colliders, triggers included, that touch the sphere, in the order in which they were switched on.
/// One that has been put far away since the frame's first search is found at its new place from the next frame on.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

/// The component `T` of each of those that has one.
template <class T>
std::vector<T*> Overlapping(Vec3 center, float radius, LayerMask layers = LayerMask::All()) {
    std::vector<T*> matches;
    for (const Collider* collider : OverlapSphere(center, radius, layers)) {
        if (T* match = collider->GetComponent<T>()) matches.push_back(match);
    }
    return matches;
}

/// The nearest surface that the ray meets from outside.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

/// For the frame loop: one physics step, after the components' `FixedUpdate`.
void Step();

}  // namespace Physics
}  // namespace Engine
