#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Engine {

/// Bare triangles without colour: what a primitive is before it is placed in a model.
struct Surface {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// Adds a triangle, wound to face the way its points' normals do. One without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a convex polygon.
    void AddFace(std::initializer_list<Point> corners);
    /// Moves the points. The triangles still face outward after a mirroring, and none is left of a flattened surface.
    void Transform(const glm::mat4& matrix);
    /// The same triangles, each lit as a flat facet.
    Surface Faceted() const;
};

/// Turns an outline of (radius, height) points round the y axis. Outlines run upward on the outside.
Surface Lathe(std::span<const glm::vec2> outline, int sides);
/// A pipe through (x, y, z, radius) points, closed by flat or round ends.
Surface Tube(std::span<const glm::vec4> path, int sides, bool roundEnds);
/// A box round the origin whose edges are cut back by `bevel` and lit as if they were round.
Surface BevelledBox(glm::vec3 size, float bevel);
/// A plate with the given (x, y) outline, which may be concave. Its faces are inset by `bevel`.
Surface Extrusion(std::span<const glm::vec2> outline, float depth, float bevel);

}  // namespace Engine
