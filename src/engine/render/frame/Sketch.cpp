/*
 * Builds sprites, triangles and bands as quads at the end of the given list. They all go through
 * the private Add, which applies the opacity and the least lift. Of these shapes only a band
 * consults the view.
 */
#include "engine/render/frame/Sketch.h"

namespace Engine {
namespace {

constexpr float LeastLift = 0.3f;  // clears the paths and patches that lie on the ground
constexpr float ClosingGap = 0.01f;

}  // namespace

Quad& Sketch::Sprite(std::string_view name, Vec3 center, Vec3 right, Vec3 up, Color color) {
    return Add(name, {center - right - up, center + right - up, center + right + up, center - right + up}, color,
               color);
}

void Sketch::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The doubled corner folds the quad into a triangle.
    Add({}, {a, b, c, c}, color, color);
}

void Sketch::Band(std::span<const Vec3> points, BandEnd start, BandEnd end, bool liesFlat) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    // Closing takes at least 4 points: a triangle and the return to its start.
    const bool isClosed = last > 2 && Distance(points.front(), points.back()) < ClosingGap;
    const auto sideAt = [&](size_t i) {
        // Skips the doubled end: in a closed line of 5 points, the one before point 0 is point 3,
        // as point 4 lies in the same place.
        const Vec3& before = points[i > 0 ? i - 1 : isClosed ? last - 1 : 0];
        const Vec3& after = points[i < last ? i + 1 : isClosed ? 1 : last];
        const Vec3 normal = liesFlat ? Axis::Up : _view.Position() - points[i];
        return Normalized(glm::cross(normal, after - before)) * Lerp(start.width, end.width, float(i) / last) / 2.f;
    };
    const auto colorAt = [&](size_t i) { return Lerp(start.color, end.color, float(i) / last); };

    Vec3 side = sideAt(0);
    for (size_t i = 0; i < last; ++i) {
        const Vec3 nextSide = sideAt(i + 1);
        Add({}, {points[i] - side, points[i] + side, points[i + 1] + nextSide, points[i + 1] - nextSide}, colorAt(i),
            colorAt(i + 1));
        side = nextSide;
    }
}

Quad& Sketch::Add(std::string_view sprite, const std::array<Vec3, 4>& corners, Color bottom, Color top) {
    const Color fade{1, 1, 1, _opacity};
    _quads.push_back({sprite, corners, ToVec4(bottom * fade), ToVec4(top * fade), 0, LeastLift});
    return _quads.back();
}

}  // namespace Engine
