/*
 * Computes an eased weight from one "in" curve per family. The "out" and "in-out" forms are
 * mirrored from that curve, so a new family needs a single formula.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// In the order of `Ease`, which lists each family as in, out and in-out.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas that meet at height 1. The second has its low point of 0.75 at 1.5 / 2.75 and is
// back at 1 by 2 / 2.75.
float OutBounce(float t) {
    const auto hop = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    constexpr float Span = 2.75f;
    if (t < 1 / Span) return hop(0, 0);
    if (t < 2 / Span) return hop(1.5f / Span, 0.75f);
    if (t < 2.5f / Span) return hop(2.25f / Span, 0.9375f);
    return hop(2.625f / Span, 0.984375f);
}

float In(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // Written as a negation so that NaN also gives 0.
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // `InOutQuad` is 6 and `InSine` is 1, so the index is 5: family 1 is `Quad`, remainder 2 is
    // in-out. At time 0.75 that gives 1 - 0.25 / 2 = 0.875.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / 3);
    switch (index % 3) {
        case 0: return In(family, time);
        case 1: return 1 - In(family, 1 - time);
        default: return time < 0.5f ? In(family, 2 * time) / 2 : 1 - In(family, 2 - 2 * time) / 2;
    }
}

}  // namespace Engine
