#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A seeded sequence of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint32_t Next();

    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max);

    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

namespace Random {

void Seed(uint64_t seed);

/// The stream that the rules draw from.
RandomStream& Rules();

/// For particles and whatever else only shows, so that drawing never changes the game.
RandomStream& Decoration();

inline float Value() {
    return Rules().Value();
}
inline float Range(float min, float max) {
    return Rules().Range(min, max);
}
inline int Range(int min, int max) {
    return Rules().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Rules().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Rules().InsideUnitSphere();
}

}  // namespace Random
}  // namespace Engine
