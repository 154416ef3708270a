/*
 * Turns a flat outline into a plate centred on z = 0, with bevelled edges if asked. The outline is
 * first cleaned and made anticlockwise, which the outward normals and the ear test depend on.
 * Walls and slopes are then added edge by edge, and one triangulation fills both faces. An outline
 * with fewer than three points after cleaning gives an empty surface.
 */
#include <algorithm>
#include <numeric>

#include "engine/model/Surface.h"

namespace Engine {
namespace {

using Outline = std::vector<glm::vec2>;

/// Above 0 when a, b, c turn anticlockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Repeated neighbours and a closing copy of the first point go, since an edge of no length has no
// direction to normalise. The sum is twice the signed area: the square (0,0), (0,1), (1,1), (1,0)
// gives -2 and is reversed.
Outline Anticlockwise(std::span<const glm::vec2> points) {
    Outline outline(points.begin(), points.end());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

glm::vec2 EdgeNormal(const Outline& outline, std::size_t edge) {
    const glm::vec2 along = glm::normalize(outline[(edge + 1) % outline.size()] - outline[edge]);
    // The direction turned clockwise by 90 degrees, which points outwards on an anticlockwise
    // outline: a bottom edge along (1, 0) gives (0, -1).
    return {along.y, -along.x};
}

// Moves each corner so that both its edges shift inwards by `distance`. At a right angle the dot
// product is 0, and the corner moves by `distance` along both normals. The lower limit on the
// divisor also prevents division by zero where an edge doubles back. Points keep their number and
// order.
Outline Inset(const Outline& outline, float distance) {
    constexpr float SharpestMitre = 0.35f;  // keeps the inset of a spike from shooting through the plate
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 before = EdgeNormal(outline, (i + outline.size() - 1) % outline.size());
        const glm::vec2 after = EdgeNormal(outline, i);
        inset.push_back(outline[i] -
                        (before + after) * (distance / std::max(1 + glm::dot(before, after), SharpestMitre)));
    }
    return inset;
}

/// Cuts an outline into triangles by clipping ears. It gives up on what is left of one that crosses itself.
std::vector<glm::uvec3> Triangulate(const Outline& outline) {
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const glm::uvec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        const glm::vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
        const auto isInside = [&](unsigned other) {
            const glm::vec2& p = outline[other];
            // A point on the triangle's border blocks the ear, but one that coincides with a
            // corner does not.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // Below 0 the corner bends inwards and cannot be an ear. A straight corner passes, so
        // points along an edge are used up too.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        // Cutting an ear can turn a corner that was skipped into one, so the search starts again.
        i = 0;
    }
    return triangles;
}

}  // namespace

Surface Extrusion(std::span<const glm::vec2> points, float depth, float bevel) {
    Surface plate;
    const Outline outline = Anticlockwise(points);
    if (outline.size() < 3) return plate;
    const Outline face = Inset(outline, bevel);
    const float faceZ = depth / 2;
    // With depth 10 and bevel 2, the walls span -3 to 3 and the slopes reach to 5. A bevel of half
    // the depth or more leaves no wall, and the slopes meet at z = 0.
    const float rimZ = std::max(faceZ - bevel, 0.0f);
    const auto addBand = [&](std::size_t edge, const Outline& to, float fromZ, float toZ, glm::vec3 normal) {
        const std::size_t next = (edge + 1) % outline.size();
        plate.AddFace({{{outline[edge], fromZ}, normal},
                       {{outline[next], fromZ}, normal},
                       {{to[next], toZ}, normal},
                       {{to[edge], toZ}, normal}});
    };

    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const glm::vec2 outward = EdgeNormal(outline, edge);
        if (rimZ > 0) addBand(edge, outline, -rimZ, rimZ, {outward, 0});
        if (bevel <= 0) continue;
        for (const float side : {-1.0f, 1.0f}) {
            // Perpendicular to a slope that runs inwards by `bevel` while it rises by `faceZ -
            // rimZ`: with a run of 2 and a rise of 1, the normal has 1 part outwards and 2 along
            // z.
            const glm::vec3 normal = glm::normalize(glm::vec3(outward * (faceZ - rimZ), side * bevel));
            addBand(edge, face, side * rimZ, side * faceZ, normal);
        }
    }
    // Cut from the outline but used for the inset face, which works because `Inset` keeps the
    // indices the same.
    const std::vector<glm::uvec3> triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        // Each face gets its own points, as their normals differ from those of the slopes, and the
        // triangle indices count from here.
        const auto first = static_cast<std::uint32_t>(plate.points.size());
        for (const glm::vec2& point : face) plate.points.push_back({{point, side * faceZ}, {0, 0, side}});
        for (const glm::uvec3& corners : triangles)
            plate.AddTriangle(first + corners.x, first + corners.y, first + corners.z);
    }
    return plate;
}

}  // namespace Engine
