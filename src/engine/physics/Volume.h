#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Engine {

/// A convex body in world space: all that lies within `radius` of a box. A box has no radius; a capsule's box is
/// flattened to a line along its y axis, and a sphere's to a point.
struct Volume {
    glm::vec3 center{0};
    glm::mat3 axes{1};  // unit length
    glm::vec3 halfSize{0};
    float radius = 0;

    static Volume Sphere(glm::vec3 center, float radius) { return {.center = center, .radius = radius}; }

    /// Half the size of the smallest box along the world's axes that holds the volume.
    glm::vec3 Extents() const;

    /// Touching counts.
    bool Overlaps(const Volume& other) const;

    /// How far along the ray the surface is met; nothing for a ray that misses or starts inside.
    /// `direction` has unit length.
    std::optional<float> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
};

}  // namespace Engine
