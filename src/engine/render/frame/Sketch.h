#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Turns the shapes of particles and lines into quads, for one view.
class Sketch {
public:
    struct BandEnd {
        float width = 0;
        Color color;
    };

    /// `opacity` fades all that is drawn.
    Sketch(std::vector<Quad>& quads, const View& view, float opacity = 1)
        : _quads(quads), _view(view), _opacity(opacity) {}

    Vec3 Right() const { return _view.Right(); }
    Vec3 Up() const { return _view.Up(); }
    Vec3 Forward() const { return _view.Forward(); }

    /// A sprite that reaches `right` and `up` from its centre. The quad can be adjusted until the next is added.
    Quad& Sprite(std::string_view name, Vec3 center, Vec3 right, Vec3 up, Color color);

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);

    /// A band through the points that faces the camera or lies flat. It closes if it ends where it began.
    void Band(std::span<const Vec3> points, BandEnd start, BandEnd end, bool liesFlat);

private:
    Quad& Add(std::string_view sprite, const std::array<Vec3, 4>& corners, Color bottom, Color top);

    std::vector<Quad>& _quads;
    const View& _view;
    float _opacity;
};

}  // namespace Engine
