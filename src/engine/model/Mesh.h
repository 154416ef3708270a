#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

/// A corner of a mesh, in the model's space and rest pose. It is drawn in `color + team * the material's team colour`.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec3 color;      // sRGB; this and the next two count 255 as 1
    std::uint8_t team = 0;  // how much of the team colour is added
    std::uint8_t glow = 0;  // 255: ignores the light
    std::uint8_t part = 0;  // the rigid part that carries it: an index into the model's pose
};

/// A box along the axes of the model's space.
struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

/// The triangles of a whole model. For a triangle a, b, c, `cross(b - a, c - a)` points outward.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::vec3 min;  // the corners of the box round the rest pose
    glm::vec3 max;
    std::vector<Box> parts;  // round each rigid part at rest, by its index; one without triangles has min above max
};

}  // namespace Engine
