#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/model/Surface.h"

namespace Engine {
namespace {

constexpr float CreaseCosine = 0.45f;  // a profile that bends by more than about 63 degrees shows an edge
constexpr float BluntTip = 0.8f;       // a tip whose sides face this much along the axis is lit as a dome
constexpr float Tiny = 1e-6f;

/// A circle on the way of a sweep. `across` is square to `axis` and marks where the circle starts.
struct Ring {
    glm::vec3 center;
    glm::vec3 axis;
    glm::vec3 across;
    float radius;
};

/// The normal of the band between two rings, as (outward, along the axis).
glm::vec2 BandNormal(const Ring& from, const Ring& to) {
    const glm::vec3 step = to.center - from.center;
    const glm::vec2 normal(std::copysign(glm::length(step), glm::dot(step, from.axis)), from.radius - to.radius);
    return glm::length(normal) > Tiny ? glm::normalize(normal) : glm::vec2(1, 0);
}

glm::vec2 TipNormal(const Ring& ring, glm::vec2 band) {
    return ring.radius < Tiny && std::abs(band.y) > BluntTip ? glm::vec2(0, glm::sign(band.y)) : band;
}

std::uint32_t AddRing(Surface& surface, const Ring& ring, glm::vec2 normal, int sides) {
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    const glm::vec3 aside = glm::cross(ring.axis, ring.across);
    for (int side = 0; side < sides; ++side) {
        // Half a step on, so that a flat side faces front and the ring is the same left and right.
        const float angle = glm::two_pi<float>() * (side + 0.5f) / sides;
        const glm::vec3 outward = ring.across * std::cos(angle) + aside * std::sin(angle);
        surface.points.push_back({ring.center + outward * ring.radius, outward * normal.x + ring.axis * normal.y});
    }
    return first;
}

Surface Sweep(const std::vector<Ring>& rings, int sides) {
    Surface surface;
    if (rings.size() < 2) return surface;
    glm::vec2 band = BandNormal(rings[0], rings[1]);
    std::uint32_t lower = AddRing(surface, rings[0], TipNormal(rings[0], band), sides);
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const bool isLast = i + 1 == rings.size();
        const glm::vec2 next = isLast ? band : BandNormal(rings[i], rings[i + 1]);
        const bool isSmooth = glm::dot(band, next) > CreaseCosine;
        const glm::vec2 normal = isSmooth ? glm::normalize(band + next) : band;
        const std::uint32_t upper = AddRing(surface, rings[i], TipNormal(rings[i], normal), sides);
        for (int side = 0; side < sides; ++side) {
            const int following = (side + 1) % sides;
            surface.AddTriangle(lower + side, lower + following, upper + following);
            surface.AddTriangle(lower + side, upper + following, upper + side);
        }
        lower = isSmooth ? upper : AddRing(surface, rings[i], next, sides);
        band = next;
    }
    return surface;
}

/// The rings that close a tube's end, from its rim to its tip. `outward` is 1 along the axis or -1 against it.
std::vector<Ring> Cap(Ring rim, float outward, bool isRound) {
    if (rim.radius < Tiny) return {};
    const auto ring = [&](float height, float radius) {
        return Ring{rim.center + rim.axis * (outward * height * rim.radius), rim.axis, rim.across, radius * rim.radius};
    };
    if (!isRound) return {ring(0, 0)};
    return {ring(0.7f, 0.7f), ring(1, 0)};
}

glm::vec3 Direction(glm::vec3 vector, glm::vec3 fallback) {
    return glm::length(vector) > Tiny ? glm::normalize(vector) : fallback;
}

}  // namespace

Surface Lathe(std::span<const glm::vec2> outline, int sides) {
    std::vector<Ring> rings;
    for (const glm::vec2& point : outline) rings.push_back({{0, point.y, 0}, {0, 1, 0}, {0, 0, 1}, point.x});
    return Sweep(rings, sides);
}

Surface Tube(std::span<const glm::vec4> path, int sides, bool roundEnds) {
    if (path.size() < 2) return {};
    std::vector<Ring> rings;
    glm::vec3 across(1, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 here(path[i]);
        const glm::vec3 in = Direction(here - glm::vec3(path[i > 0 ? i - 1 : i]), {});
        const glm::vec3 out = Direction(glm::vec3(path[i + 1 < path.size() ? i + 1 : i]) - here, {});
        const glm::vec3 axis = Direction(in + out, {0, 1, 0});
        // Carrying the last ring's start along keeps the tube from twisting.
        across = Direction(across - axis * glm::dot(across, axis), {axis.y, -axis.z, axis.x});
        rings.push_back({here, axis, across, path[i].w});
    }
    const std::vector<Ring> start = Cap(rings.front(), -1, roundEnds);
    const std::vector<Ring> end = Cap(rings.back(), 1, roundEnds);
    rings.insert(rings.begin(), start.rbegin(), start.rend());
    rings.insert(rings.end(), end.begin(), end.end());
    return Sweep(rings, sides);
}

}  // namespace Engine
