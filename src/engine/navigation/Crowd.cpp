#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float LookAhead = 0.45f;
constexpr float Squeeze = 0.85f;         // share of two radii by which one body must miss another
constexpr float RestingOverlap = 0.04f;  // left alone, so that a packed crowd comes to rest
constexpr float PushSharpness = 24;      // per second
constexpr float PushSpeedShare = 0.8f;   // below 1, so that walking always wins against being pushed
constexpr float WalkerYield = 0.8f;      // share of an overlap that a walker gives way to one who stands
constexpr float KeepingPace = 1;         // world units per second: who leaves faster than this is not in the way
constexpr int MaxEncounters = 24;        // per body, which keeps a heap of bodies from costing its size squared
constexpr int Detours = 4;               // to each side

/// Cosine and sine of the ways that a walker can take: straight on, then ever wider to each side in turn.
constexpr std::array<glm::vec2, 1 + 2 * Detours> Ways{{
    {1, 0},
    {0.866f, 0.5f},
    {0.866f, -0.5f},
    {0.574f, 0.819f},
    {0.574f, -0.819f},
    {0.174f, 0.985f},
    {0.174f, -0.985f},
    {-0.174f, 0.985f},
    {-0.174f, -0.985f},
}};

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A direction in which to part two bodies on the very same spot, different for every pair.
glm::vec2 PartingDirection(uint32_t a, uint32_t b) {
    const uint32_t hash = (a * 73856093u) ^ (b * 19349663u);
    return glm::normalize(glm::vec2((hash >> 4) % 64, (hash >> 12) % 64) - 31.5f);
}

}  // namespace

void Crowd::Step(std::span<Walker* const> walkers, const NavMesh& mesh, float deltaTime) {
    if (walkers.empty() || deltaTime <= 0) return;

    _positions.clear();
    _bodies.clear();
    for (Walker* walker : walkers) {
        const Walker::Wish wish = walker->Plan(mesh, deltaTime);
        _positions.push_back(walker->Position());
        _bodies.push_back({walker->Velocity(), wish, walker->radius, walker->Avoids(), walker->IsResigned()});
    }
    if (std::ranges::any_of(_bodies, &Body::avoids)) FindEncounters();

    for (size_t i = 0; i < walkers.size(); ++i) {
        Walker& walker = *walkers[i];
        const Body& body = _bodies[i];
        glm::vec2 push = body.push * std::min(1.0f, PushSharpness * deltaTime);
        const float length = glm::length(push), limit = std::max(0.0f, walker.speed) * PushSpeedShare * deltaTime;
        if (length > limit) push *= limit / length;
        walker.Advance(mesh, body.wish, ChooseWay(body, walker), push, deltaTime);
    }
}

void Crowd::FindEncounters() {
    _grid.Build(_positions);
    for (uint32_t i = 0; i < _bodies.size(); ++i) {
        // The larger of two bodies finds the pair, so a small one need not search as far as the largest reaches.
        Body& body = _bodies[i];
        const glm::vec2 position = _positions[i];
        const float range = 2 * body.radius + LookAhead;
        int encounters = 0;
        _grid.ForEachNear(position - range, position + range, [&](uint32_t j) {
            glm::vec2 offset = _positions[j] - position;
            const float squared = glm::dot(offset, offset);
            if (squared > range * range || encounters == MaxEncounters) return;

            Body& other = _bodies[j];
            if (other.radius > body.radius || (other.radius == body.radius && j >= i)) return;
            if (!body.avoids && !other.avoids) return;
            float distance = std::sqrt(squared);
            if (distance > body.radius + other.radius + LookAhead) return;
            if (distance < RestingOverlap) {
                distance = RestingOverlap;
                offset = PartingDirection(i, j) * distance;
            }
            ++encounters;
            Notice(body, other, offset, distance);
            Notice(other, body, -offset, distance);
        });
    }
}

void Crowd::Notice(Body& body, const Body& other, glm::vec2 offset, float distance) {
    if (!body.avoids) return;

    const bool walks = body.wish.distance > 0, otherWalks = other.wish.distance > 0;
    const float contact = body.radius + other.radius;
    if (const float overlap = contact - RestingOverlap - distance; overlap > 0) {
        const float share = walks == otherWalks ? 0.5f : (walks ? WalkerYield : 1 - WalkerYield);
        body.push -= offset * (overlap * share / distance);
    }

    // One who avoids nobody is brushed past, or a rank of archers would pen in the swordsmen behind it.
    if (!walks || !other.avoids || distance - contact > body.wish.distance) return;
    const bool isPressed = distance < contact * Squeeze;
    if (!isPressed && glm::dot(other.velocity, body.wish.direction) > KeepingPace) return;
    // Two who have long waited for each other squeeze through.
    if (body.isResigned && otherWalks && glm::dot(other.wish.direction, body.wish.direction) < 0) return;

    const glm::vec2 local(glm::dot(offset, body.wish.direction), Cross(body.wish.direction, offset));
    for (size_t way = 0; way < Ways.size(); ++way) {
        const bool blocks = glm::dot(Ways[way], local) > 0 && std::abs(Cross(Ways[way], local)) < contact * Squeeze;
        body.blockedWays |= unsigned{blocks} << way;
    }
}

glm::vec2 Crowd::ChooseWay(const Body& body, Walker& walker) {
    const glm::vec2 ahead = body.wish.direction;
    if (!(body.blockedWays & 1)) return ahead;
    if (body.isResigned) return {};

    const auto isOpen = [&](int detour, int side) { return !(body.blockedWays >> (2 * detour - (side > 0)) & 1); };
    const int kept = walker.side != 0 ? walker.side : 1;
    // The side it is already going round counts as one detour narrower than the other.
    for (int detour = 1; detour <= Detours + 1; ++detour) {
        for (const int side : {kept, -kept}) {
            const int width = side == kept || walker.side == 0 ? detour : detour - 1;
            if (width < 1 || width > Detours || !isOpen(width, side)) continue;
            walker.side = side;
            const glm::vec2& way = Ways[2 * width - (side > 0)];
            return ahead * way.x + glm::vec2(-ahead.y, ahead.x) * way.y;
        }
    }
    return {};
}

}  // namespace Engine
