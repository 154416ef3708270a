#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

class Sketch;

/// A band, or a row of moving dots, through points in the world. Disable it to hide it.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    float startWidth = 0.3f;
    float endWidth = 0.3f;
    Color startColor;
    Color endColor;
    Color fillColor = Color::Clear();  // of the area that a closed, convex line runs round
    bool liesFlat = false;             // faces up, not towards the camera
    float dotSpacing = 0;              // above 0: dots, this far apart
    float dotSpeed = 3;                // world units per second, towards the end
    std::string dotSprite = "dot";     // of Sprites/Particles/

    void Draw(Sketch& sketch) const;

    DESCRIBE(LineRenderer, Component,
             FIELDS(points, startWidth, endWidth, startColor, endColor, fillColor, liesFlat, dotSpacing, dotSpeed,
                    dotSprite))

private:
    void DrawFill(Sketch& sketch) const;
    void DrawDots(Sketch& sketch) const;
};

}  // namespace Engine
