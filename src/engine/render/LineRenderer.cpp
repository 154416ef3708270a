/*
 * Draws a path of points as a band or as moving dots, over an optional fill. Fewer than two points
 * draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/frame/Sketch.h"

namespace Engine {

void LineRenderer::Draw(Sketch& sketch) const {
    if (points.size() < 2) return;
    if (fillColor.a > 0) DrawFill(sketch);
    if (dotSpacing > 0) {
        DrawDots(sketch);
    } else {
        sketch.Band(points, {startWidth, startColor}, {endWidth, endColor}, liesFlat);
    }
}

void LineRenderer::DrawFill(Sketch& sketch) const {
    // The triangles fan out from the first point, which fits convex outlines.
    for (size_t i = 2; i < points.size(); ++i) sketch.Triangle(points[0], points[i - 1], points[i], fillColor);
}

void LineRenderer::DrawDots(Sketch& sketch) const {
    auto next = float(std::fmod(Time::Now() * std::abs(dotSpeed), dotSpacing));  // from the start of the present piece
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        // An infinite length would keep the loop below from ending.
        if (!std::isfinite(length)) return;
        for (; next < length; next += dotSpacing) {
            // Counts pieces, not distance: with three points, the middle of the second piece is (1
            // + 0.5) / 2 = 0.75.
            const float along = (float(i - 1) + next / length) / float(points.size() - 1);
            const float radius = Lerp(startWidth, endWidth, along) / 2;
            sketch.Sprite(dotSprite, Lerp(points[i - 1], points[i], next / length), sketch.Right() * radius,
                          sketch.Up() * radius, Lerp(startColor, endColor, along));
        }
        // Carries the spacing round the corner: with dots at 0, 1 and 2 on a piece 2.5 long, the
        // next piece starts at 0.5.
        next -= length;
    }
}

}  // namespace Engine
