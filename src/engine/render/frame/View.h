#pragma once

#include <array>
#include <glm/glm.hpp>

namespace Engine {

struct BoundingSphere {
    glm::vec3 center;
    float radius = 0;
};

/// A point of view on the world: where it is seen from, and what is in sight.
class View {
public:
    View() = default;

    /// `eye` takes the view's own space (x right, y up, z ahead) to the world, without scale.
    View(const glm::mat4& eye, const glm::mat4& projection);

    /// The eye that stands at a point and looks along a direction, upright.
    static glm::mat4 EyeAt(glm::vec3 position, glm::vec3 forward);

    glm::vec3 Right() const { return _eye[0]; }
    glm::vec3 Up() const { return _eye[1]; }
    glm::vec3 Forward() const { return _eye[2]; }
    glm::vec3 Position() const { return _eye[3]; }
    const glm::mat4& ViewProjection() const { return _viewProjection; }

    /// The world point at clip coordinates, each from -1 to 1.
    glm::vec3 Unproject(glm::vec3 clip) const;

    bool Sees(const BoundingSphere& sphere) const;

    /// For the box between two corners in a space of its own. Much tighter than a sphere for what is long or flat.
    bool Sees(const glm::mat4& toWorld, glm::vec3 min, glm::vec3 max) const;

    /// About how much of the picture's height a sphere takes.
    float ScreenShare(const BoundingSphere& sphere) const;

private:
    glm::mat4 _eye;
    glm::mat4 _viewProjection;
    float _zoom = 1;
    std::array<glm::vec4, 6> _planes;  // facing inward
};

}  // namespace Engine
