/*
 * Keeps a scaled and an unscaled clock, which `BeginFrame` moves once per frame, and a fixed clock
 * that `NextFixedStep` moves towards the scaled one.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerLaunch.h"

namespace Engine::Time {
namespace {

/// After a stall the game slows down for one frame instead of leaping.
constexpr float LongestFrame = 0.1f;
constexpr float HighestScale = 100;

struct Timeline {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool isInFixedStep = false;
    int64_t frame = 0;
    int targetFrameRate = 60;
};

Timeline& State() {
    return PerLaunch<Timeline>();
}

}  // namespace

float Delta() {
    return State().isInFixedStep ? FixedDelta : State().delta;
}

float UnscaledDelta() {
    return State().unscaledDelta;
}

double Now() {
    return State().now;
}

double UnscaledNow() {
    return State().unscaledNow;
}

int64_t Frame() {
    return State().frame;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and stop the scaled clock.
    State().scale = scale > 0 ? std::min(scale, HighestScale) : 0;
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

void BeginFrame(float unscaledDelta) {
    Timeline& time = State();
    ++time.frame;
    time.unscaledDelta = std::clamp(unscaledDelta, 0.0f, LongestFrame);
    // The cap applies before the scale, so a stalled frame at scale 2 still moves `Now` by 0.2
    // seconds.
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
}

bool NextFixedStep() {
    Timeline& time = State();
    // The remainder carries over: with `now` at 0.05, two steps bring `fixedNow` to 0.04. The call
    // that returns false also switches `Delta` back to the frame's length, so callers have to loop
    // until then.
    time.isInFixedStep = time.fixedNow + FixedDelta <= time.now;
    if (time.isInFixedStep) time.fixedNow += FixedDelta;
    return time.isInFixedStep;
}

}  // namespace Engine::Time
