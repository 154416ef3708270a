/*
 * Decides whether two convex volumes touch and where a ray first meets one. Everything rests on
 * the gap between a point and a volume's inner box, to which the radius is added afterwards. Along
 * a line that gap shrinks and then grows, so halving an interval finds the nearest point, and a
 * second halving finds where a ray crosses a rounded surface. Pairs without a centre line go
 * through a separating-axis test instead.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Enough to divide the interval by about four billion.
constexpr int SearchSteps = 32;
constexpr float Parallel = 1e-6f;

bool IsLine(const Volume& volume) {
    return volume.halfSize.x == 0 && volume.halfSize.z == 0;
}

/// From the nearest point of the volume's box to `point`, in the volume's axes.
glm::vec3 GapTo(const Volume& volume, glm::vec3 point) {
    const glm::vec3 local = (point - volume.center) * volume.axes;
    // Zero for a point inside the box; with half sizes of 1, a local point (3, 0.5, 0) leaves (2,
    // 0, 0).
    return local - glm::clamp(local, -volume.halfSize, volume.halfSize);
}

/// The last value in [low, high] for which `isBefore` holds, given that it holds up to some value and not after it.
template <class Test>
float Bisect(float low, float high, Test isBefore) {
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (isBefore(middle) ? low : high) = middle;
    }
    return low;
}

/// Where in [low, high] the line comes nearest to the volume. The distance to a convex volume has a single minimum.
float NearestAlong(const Volume& volume, glm::vec3 origin, glm::vec3 direction, float low, float high) {
    const glm::vec3 localDirection = direction * volume.axes;
    return Bisect(low, high,
                  [&](float t) { return glm::dot(GapTo(volume, origin + direction * t), localDirection) < 0; });
}

bool LineOverlaps(const Volume& line, const Volume& other) {
    const float half = line.halfSize.y;
    // A sphere's line has no length, so its centre is the only candidate.
    const float along = half > 0 ? NearestAlong(other, line.center, line.axes[1], -half, half) : 0;
    return glm::length(GapTo(other, line.center + line.axes[1] * along)) <= line.radius + other.radius;
}

float ReachAlong(const Volume& box, glm::vec3 axis) {
    // Half the length of the box's shadow on the axis, scaled by the axis's length. The centre
    // distance it is compared with scales alike, so cross products need no normalizing.
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
    const auto separates = [&](glm::vec3 axis) {
        return glm::dot(axis, axis) > Parallel &&
               std::abs(glm::dot(b.center - a.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
    };
    // Two boxes are apart exactly when one of 15 axes separates them: three from each box and the
    // nine cross products of their edges.
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> RaycastBox(const Volume& box, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    const glm::vec3 start = (origin - box.center) * box.axes;
    const glm::vec3 heading = direction * box.axes;
    float enter = -1, leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray along this pair of faces never crosses them, so it either stays between them
        // throughout or misses; dividing by its heading would blow up.
        if (std::abs(heading[i]) < Parallel) {
            if (std::abs(start[i]) > box.halfSize[i]) return std::nullopt;
            continue;
        }
        const float face = std::copysign(box.halfSize[i], heading[i]);
        enter = std::max(enter, (-face - start[i]) / heading[i]);
        leave = std::min(leave, (face - start[i]) / heading[i]);
    }
    // The ray is inside the box only once it has passed the near face on every axis and before it
    // leaves by the first far one.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

glm::vec3 Volume::Extents() const {
    // Each axis adds its share to every world direction: a square of half size 1 turned by 45
    // degrees reaches 0.71 + 0.71 = 1.41.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

bool Volume::Overlaps(const Volume& other) const {
    // A cheap rejection by world-aligned bounds before the costlier tests; the strict comparison
    // lets touching volumes through.
    if (glm::any(glm::greaterThan(glm::abs(other.center - center), Extents() + other.Extents()))) return false;

    // The shorter line goes first: a sphere needs no search.
    if (IsLine(*this) && (!IsLine(other) || halfSize.y <= other.halfSize.y)) return LineOverlaps(*this, other);
    return IsLine(other) ? LineOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Volume::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    if (radius == 0) return RaycastBox(*this, origin, direction, maxDistance);

    const auto isOutside = [&](float t) { return glm::length(GapTo(*this, origin + direction * t)) > radius; };
    const float farthest = std::min(maxDistance, glm::distance(origin, center) + glm::length(halfSize));
    const float nearest = NearestAlong(*this, origin, direction, 0, farthest);
    // Past this check the ray starts outside and is within the radius at `nearest`, so the halving
    // below has exactly one crossing to find.
    if (!isOutside(0) || isOutside(nearest)) return std::nullopt;
    return Bisect(0, nearest, isOutside);
}

}  // namespace Engine
