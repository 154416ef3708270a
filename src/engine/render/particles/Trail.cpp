/*
 * Keeps recent positions in a ring of samples, taken at the end of a frame, and rebuilds the path
 * from them. The ribbon and the movement test both read it through one lookup, which interpolates
 * between neighbouring samples.
 */
#include "engine/render/particles/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/frame/Sketch.h"

namespace Engine {
namespace {

constexpr double SampleSeconds = 0.03;
constexpr int RibbonPoints = 7;

}  // namespace

Vec3 Trail::PositionAgo(float secondsAgo) const {
    const double time = Time::Now() - secondsAgo;
    Sample later{Time::Now(), Position()};
    // The search starts from the live position, so times newer than the last sample interpolate
    // too. Times older than the memory get the oldest position kept.
    for (int i = 0; i < std::min(_sampleCount, Capacity) && later.time > time; ++i) {
        const Sample& earlier = Recent(i);
        if (earlier.time <= time) {
            return Lerp(earlier.position, later.position, float((time - earlier.time) / (later.time - earlier.time)));
        }
        later = earlier;
    }
    return later.position;
}

bool Trail::WasMoving(float secondsAgo) const {
    return PositionAgo(secondsAgo) != PositionAgo(secondsAgo + float(SampleSeconds));
}

void Trail::Draw(Sketch& sketch) const {
    if (width <= 0) return;
    std::array<Vec3, RibbonPoints> points;
    for (int i = 0; i < RibbonPoints; ++i) points[i] = PositionAgo(seconds * float(i) / (RibbonPoints - 1));
    if (points.front() == points.back()) return;
    sketch.Band(points, {width * GetObject().WorldScale().x, color}, {0, color.WithAlpha(0)}, false);
}

void Trail::LateUpdate() {
    // Samples at least 0.03 seconds apart make 32 slots span about a second at any frame rate.
    if (_sampleCount > 0 && Time::Now() - Recent(0).time < SampleSeconds) return;
    _samples[_sampleCount++ % Capacity] = {Time::Now(), Position()};
}

}  // namespace Engine
