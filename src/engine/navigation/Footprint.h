#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// A turned rectangle of the ground plane, whose coordinates are the world's x and z.
struct Footprint {
    glm::vec2 center{0};
    glm::vec2 halfSize{0};
    glm::vec2 right{1, 0};  // unit length

    bool operator==(const Footprint&) const = default;

    bool Contains(glm::vec2 point, float margin = 0) const {
        const glm::vec2 offset = point - center;
        return glm::abs(glm::dot(offset, right)) <= halfSize.x + margin &&
               glm::abs(offset.y * right.x - offset.x * right.y) <= halfSize.y + margin;
    }

    /// Half the size of the smallest unturned rectangle that holds this one.
    glm::vec2 Extents() const {
        const glm::vec2 slant = glm::abs(right);
        return slant * halfSize.x + glm::vec2(slant.y, slant.x) * halfSize.y;
    }
};

}  // namespace Engine
