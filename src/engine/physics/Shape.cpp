/*
 * Tests boxes with a rounding radius against one another and against rays. A sphere or capsule is
 * reduced to its centre line, and the point of that line nearest to the other shape settles the
 * overlap; two shapes without such a line are compared as boxes. Rays use face arithmetic when the
 * radius is zero and a search by halving otherwise.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int SearchSteps = 32;
constexpr float Parallel = 1e-6f;

bool IsLine(const Shape& shape) {
    return shape.halfSize.x == 0 && shape.halfSize.z == 0;
}

/// From the nearest point of the shape's box to `point`, in the shape's axes.
glm::vec3 GapTo(const Shape& shape, glm::vec3 point) {
    // A vector times a matrix takes the dot product with each column, which undoes the rotation
    // because the axes are unit vectors at right angles.
    const glm::vec3 local = (point - shape.center) * shape.axes;
    return local - glm::clamp(local, -shape.halfSize, shape.halfSize);
}

/// The last value in [low, high] for which `isBefore` holds, given that it holds up to some value and not after it.
template <class Test>
float Bisect(float low, float high, Test isBefore) {
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (isBefore(middle) ? low : high) = middle;
    }
    // `low` only moves to values that passed the test, so the result lies just before the change,
    // or is the original `low` if none passed.
    return low;
}

/// Where in [low, high] the line comes nearest to the shape. The distance to a convex shape has a single minimum.
float NearestAlong(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float low, float high) {
    const glm::vec3 localDirection = direction * shape.axes;
    // The product is negative while the line still approaches. Inside the box the gap is zero, so
    // the search settles where the line enters.
    return Bisect(low, high,
                  [&](float t) { return glm::dot(GapTo(shape, origin + direction * t), localDirection) < 0; });
}

bool LineOverlaps(const Shape& line, const Shape& other) {
    const float half = line.halfSize.y;
    const float along = half > 0 ? NearestAlong(other, line.center, line.axes[1], -half, half) : 0;
    return glm::length(GapTo(other, line.center + line.axes[1] * along)) <= line.radius + other.radius;
}

float ReachAlong(const Shape& box, glm::vec3 axis) {
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](glm::vec3 axis) {
        // Nearly parallel edges give a cross product close to zero, which can separate nothing
        // reliably; the boxes' own axes cover that case.
        return glm::dot(axis, axis) > Parallel &&
               std::abs(glm::dot(b.center - a.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> RaycastBox(const Shape& box, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    const glm::vec3 start = (origin - box.center) * box.axes;
    const glm::vec3 heading = direction * box.axes;
    // Starting at -1 keeps `enter` negative for a ray that begins inside, which the return below
    // reports as no hit.
    float enter = -1, leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(heading[i]) < Parallel) {
            if (std::abs(start[i]) > box.halfSize[i]) return std::nullopt;
            continue;
        }
        // Signed so that `-face` is met first: from -5 with heading 1 and a half size of 1, the
        // ray enters at 4 and leaves at 6.
        const float face = std::copysign(box.halfSize[i], heading[i]);
        enter = std::max(enter, (-face - start[i]) / heading[i]);
        leave = std::min(leave, (face - start[i]) / heading[i]);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

glm::vec3 Shape::Extents() const {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (glm::any(glm::greaterThan(glm::abs(other.center - center), Extents() + other.Extents()))) return false;

    // The shorter line goes first: a sphere needs no search.
    if (IsLine(*this) && (!IsLine(other) || halfSize.y <= other.halfSize.y)) return LineOverlaps(*this, other);
    return IsLine(other) ? LineOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Shape::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    if (radius == 0) return RaycastBox(*this, origin, direction, maxDistance);

    const auto isOutside = [&](float t) { return glm::length(GapTo(*this, origin + direction * t)) > radius; };
    // The nearest point cannot lie beyond this, and the bound keeps an infinite `maxDistance` out
    // of the halving.
    const float farthest = std::min(maxDistance, glm::distance(origin, center) + glm::length(halfSize));
    const float nearest = NearestAlong(*this, origin, direction, 0, farthest);
    if (!isOutside(0) || isOutside(nearest)) return std::nullopt;
    return Bisect(0, nearest, isOutside);
}

}  // namespace Engine
