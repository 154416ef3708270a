/*
 * Describes a closed outline by the fraction of its length, so that points can be spread along it
 * without regard to single edges. The constructor gives each edge its range of fractions; Lerp
 * finds the edge that holds a fraction and interpolates on it.
 */
#include "battle/units/formations/Polygon.h"

#include <stdexcept>

namespace Brackwater {

void PolygonEdge::ApplyOffset(Vec3 offset) {
    a += offset;
    b += offset;
}

Vec3 RelativePolygonEdge::LerpRelative(float value) const {
    // An edge of no length has equal fractions, and the division below would be by zero.
    if (aRelativeValue == bRelativeValue) return a;
    return Lerp((value - aRelativeValue) / (bRelativeValue - aRelativeValue));
}

Polygon::Polygon(std::span<const Vec3> corners) {
    if (corners.size() < 3) throw std::invalid_argument("Is not a polygon!");

    float totalLength = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo joins the last corner to the first, which closes the outline.
        _edges.push_back({{corners[i], corners[(i + 1) % corners.size()]}});
        totalLength += _edges.back().Length();
    }
    // If all corners coincide there is nothing to divide by, and every fraction stays 0.
    if (totalLength <= 0) return;

    float fraction = 0;
    for (RelativePolygonEdge& edge : _edges) {
        edge.aRelativeValue = fraction;
        fraction += edge.Length() / totalLength;
        edge.bRelativeValue = fraction;
    }
}

Vec3 Polygon::Lerp(float value) const {
    // fmod keeps the sign of its argument, so adding 1 turns -0.25 into 0.75.
    const float fraction = std::fmod(value + 1, 1.0f);
    for (const RelativePolygonEdge& edge : _edges) {
        if (edge.aRelativeValue <= fraction && fraction <= edge.bRelativeValue) return edge.LerpRelative(fraction);
    }
    return {};
}

void Polygon::SetPivot(float pointValue) {
    // Taken before any edge moves. Shifting changes no length, so the fractions remain valid.
    const Vec3 pivot = Lerp(pointValue);
    for (RelativePolygonEdge& edge : _edges) edge.ApplyOffset(-pivot);
}

}  // namespace Brackwater
