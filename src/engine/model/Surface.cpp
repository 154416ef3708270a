/*
 * Holds the triangle operations that the primitives are built with, and the bevelled box. AddFace
 * feeds AddTriangle, which settles the winding from the normals, so callers may list corners
 * either way round but must give outward normals.
 */
#include "engine/model/Surface.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float SmallestArea = 1e-7f;
    const glm::vec3 facing =
        glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The cross product is twice the area long. This drops the triangles that collapse where a
    // ring shrinks to a point.
    if (glm::length(facing) < SmallestArea) return;
    if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::AddFace(std::initializer_list<Point> corners) {
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), corners);
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3. This is why the polygon
    // must be convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Surface::Transform(const glm::mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    // A matrix that flattens space has no inverse for the normals; infinite and NaN determinants
    // end here too.
    if (!std::isnormal(determinant)) {
        *this = {};
        return;
    }
    // The inverse transpose keeps normals square to their surface under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point = {matrix * glm::vec4(point.position, 1), glm::normalize(forNormals * point.normal)};
    }
    // Reversing the whole list flips each triangle, as 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
    // It relies on whole triples.
    if (determinant < 0) std::ranges::reverse(indices);
}

Surface Surface::Faceted() const {
    Surface result;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 a = points[indices[i]].position;
        const glm::vec3 b = points[indices[i + 1]].position;
        const glm::vec3 c = points[indices[i + 2]].position;
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        result.AddFace({{a, normal}, {b, normal}, {c, normal}});
    }
    return result;
}

Surface BevelledBox(glm::vec3 size, float bevel) {
    const glm::vec3 half = size / 2.0f;
    // At the upper limit a cube shrinks to an octahedron, with only its corner triangles left.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // Each corner of the box splits into three points, one on each face that meets there.
    const auto point = [&](glm::vec3 corner, int axis) {
        glm::vec3 normal(0);
        normal[axis] = corner[axis];
        // Corners are made of -1 and 1. With a size of 2 and a bevel of 0.25, corner (1, 1, 1) on
        // axis 0 lands at (1, 0.75, 0.75).
        return Surface::Point{corner * (half - bevel) + normal * bevel, normal};
    };

    Surface box;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const auto corner = [&](float along, float alongU, float alongV) {
            glm::vec3 result;
            result[axis] = along;
            result[u] = alongU;
            result[v] = alongV;
            return result;
        };
        for (const float side : {-1.0f, 1.0f}) {
            box.AddFace({point(corner(side, -1, -1), axis), point(corner(side, 1, -1), axis),
                         point(corner(side, 1, 1), axis), point(corner(side, -1, 1), axis)});
            if (bevel == 0) continue;
            for (const float edge : {-1.0f, 1.0f}) {
                const glm::vec3 from = corner(side, edge, -1);
                const glm::vec3 to = corner(side, edge, 1);
                // The strip joins the face on this axis to the one on u. Pairing each axis only
                // with the next makes each of the twelve edges once.
                box.AddFace({point(from, axis), point(to, axis), point(to, u), point(from, u)});
                // Axis 0 alone reaches all eight corners; the other axes would add them again.
                if (axis != 0) continue;
                for (const glm::vec3& end : {from, to}) box.AddFace({point(end, 0), point(end, 1), point(end, 2)});
            }
        }
    }
    return box;
}

}  // namespace Engine
