/*
 * Turns a 64-bit state into 32-bit draws, from which the float, integer and point methods derive
 * their results. Each launch has two streams, so draws for decoration leave the sequence of the
 * rules untouched.
 */
#include "engine/core/Random.h"

#include "engine/core/PerLaunch.h"

namespace Engine {
namespace {

struct Streams {
    RandomStream rules;
    RandomStream decoration;
};

}  // namespace

uint32_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return uint32_t((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so both ends can occur: 0 gives 0 and 16777215 gives 1.
    constexpr uint32_t Largest = (1u << 24) - 1;
    return float(Next() & Largest) / Largest;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = uint64_t(int64_t{max} - min);
    // Keeps the high half of a 64-bit product: for 0 to 6, a draw of 0x80000000 gives 3.
    return int(min + int64_t(Next() * count >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points outside the circle are drawn again, so the number of draws varies from call to call.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

void Random::Seed(uint64_t seed) {
    PerLaunch<Streams>() = {RandomStream(seed), RandomStream(~seed)};
}

RandomStream& Random::Rules() {
    return PerLaunch<Streams>().rules;
}

RandomStream& Random::Decoration() {
    return PerLaunch<Streams>().decoration;
}

}  // namespace Engine
