/*
 * Draws numbers from the engine's shared random source and builds identifiers from them together
 * with the clock.
 */
#include "framework/utils/RookRandom.h"

#include "engine/core/Random.h"
#include "engine/host/Clock.h"

namespace Rookery::inline Utils::RookRandom {

int Range(int lower, int upper) {
    // Rounding makes the end values rarer: with bounds 0 and 2, a draw of 0.2 scales to 0.4 and
    // gives 0, while 0.3 scales to 0.6 and gives 1.
    return lower + RoundToInt(Random::Value() * static_cast<float>(upper - lower));
}

float Range(float lower, float upper) {
    return Lerp(lower, upper, Random::Value());
}

float Range(Vec2 bounds) {
    return Range(bounds.x, bounds.y);
}

std::string GetGuidDefault() {
    constexpr std::string_view Digits = "0123456789abcdef";
    // The date takes part, so that two launches with one seed differ.
    const uint64_t high = Random::Decoration().Next();
    // `high` was drawn in its own statement because the operands of `|` have no fixed order of
    // evaluation.
    RandomStream stream((high << 32 | Random::Decoration().Next()) ^ static_cast<uint64_t>(Clock::UtcNow().Ticks()));
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = Digits[stream.Next() % Digits.size()];
    }
    return guid;
}

std::string GetGuid() {
    constexpr int Bound = 1'000'000;
    const auto seconds = static_cast<int64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    // Drawn ahead of the call, since the order in which arguments are evaluated is unspecified and
    // the two numbers could swap places.
    const int first = Range(0, Bound);
    return fmt::format("{}-{}-{}", static_cast<int32_t>(seconds), first, Range(0, Bound));
}

}  // namespace Rookery::inline Utils::RookRandom
