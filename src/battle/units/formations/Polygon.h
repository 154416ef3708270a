#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A straight piece of an outline.
struct PolygonEdge {
    Vec3 a;
    Vec3 b;

    float Length() const { return glm::distance(a, b); }
    Vec3 Lerp(float value) const { return a + (b - a) * std::clamp(value, 0.0f, 1.0f); }
    void ApplyOffset(Vec3 offset);
};

/// An edge that knows at which fractions of the whole outline it starts and ends.
struct RelativePolygonEdge : PolygonEdge {
    float aRelativeValue = 0;
    float bRelativeValue = 0;

    float RelativeValue() const { return std::abs(aRelativeValue - bRelativeValue); }
    Vec3 LerpRelative(float value) const;
};

/// A closed outline whose points are addressed by the fraction of its length.
class Polygon {
public:
    Polygon() = default;

    /// Throws std::invalid_argument for fewer than three corners.
    explicit Polygon(std::span<const Vec3> corners);

    /// Wraps around: 0.25, 1.25 and -0.75 are the same point.
    Vec3 Lerp(float value) const;

    /// Moves the outline so that the point at that fraction is the origin.
    void SetPivot(float pointValue);

private:
    std::vector<RelativePolygonEdge> _edges;
};

}  // namespace Brackwater
