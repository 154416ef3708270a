/*
 * Picks the generator for each kind of shape. Round kinds become a unit outline for Lathe, whose
 * number of sides grows with the width, and are scaled to size afterwards.
 */
#include "engine/model/Primitives.h"

#include "engine/model/Shape.h"

namespace Engine {
namespace {

constexpr int MaxSides = 64;
constexpr int TorusTubeSides = 6;

float Width(const Shape& shape) {
    float radius = 0;
    for (const Vec2& point : shape.outline) radius = std::max(radius, point.x);
    for (const Vec4& point : shape.path) radius = std::max(radius, point.w);
    // Radii in an outline or path are doubled to a width before the size scales them; without any,
    // the primitive is 1 wide.
    return std::max(shape.size.x, shape.size.z) * (radius > 0 ? 2 * radius : 1);
}

int Sides(const Shape& shape) {
    if (shape.sides > 0) return std::clamp(shape.sides, 3, MaxSides);
    // A width of 0.5 gives 7 sides; from 1.9 upward it stays at 14.
    return RoundToInt(std::clamp(4.5f + 5 * Width(shape), 5.0f, 14.0f));
}

/// Points on an ellipse, from one angle to another, as a lathe's outline. 0 degrees is straight out, 90 straight up.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
    std::vector<Vec2> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(from, to, float(step) / float(steps)));
        arc.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

/// The outline of a round primitive that is 1 wide and 1 high.
std::vector<Vec2> UnitOutline(const Shape& shape, int sides) {
    switch (shape.shape) {
        case ShapeKind::Sphere: return Arc({0, 0}, {0.5f, 0.5f}, -90, 90, std::max(3, sides / 2 + sides / 10));
        // Starting and ending on the axis closes the bottom and the top.
        case ShapeKind::Cylinder: return {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
        case ShapeKind::Cone: return {{0, 0}, {0.5f, 0}, {0, 1}};
        case ShapeKind::Dome: {
            std::vector<Vec2> outline = Arc({0, 0}, {0.5f, 1}, 0, 90, std::max(2, sides / 3));
            // The extra point on the axis closes the underside. Like the cone, a dome stands on y
            // = 0 instead of being centred.
            outline.insert(outline.begin(), {0, 0});
            return outline;
        }
        case ShapeKind::Torus: {
            // Dividing by the width keeps the tube round after scaling: a size of (2, 0.5, 2)
            // gives 0.125 here, then 0.25 both across and up.
            const float tube = shape.size.x > 0 ? shape.size.y / shape.size.x / 2 : 0;
            return Arc({0.5f - tube, 0}, {tube, 0.5f}, -180, 180, TorusTubeSides);
        }
        default: return shape.outline;
    }
}

}  // namespace

Surface MakePrimitive(const Shape& shape) {
    Surface surface;
    switch (shape.shape) {
        case ShapeKind::Group:
        case ShapeKind::Model: return {};
        // The box takes its size directly, so its bevel is not stretched; an extrusion's depth and
        // bevel are scaled below.
        case ShapeKind::Box: return BevelledBox(shape.size, shape.bevel);
        case ShapeKind::Extrude: surface = Extrusion(shape.outline, shape.depth, shape.bevel); break;
        case ShapeKind::Tube: surface = Tube(shape.path, Sides(shape), false); break;
        case ShapeKind::Capsule: surface = Tube(shape.path, Sides(shape), true); break;
        default: surface = Lathe(UnitOutline(shape, Sides(shape)), Sides(shape));
    }
    surface.Transform(glm::scale(Mat4(1), shape.size));
    return surface;
}

}  // namespace Engine
