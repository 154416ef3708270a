#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/PerLaunch.h"

namespace Engine {

/// The light and the air of the world: one warm sun, a cool fill from the sky, and fog that thickens evenly with the
/// distance ahead of the camera. With these values, level ground in the sun shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.48f, -0.8f, 0.36f};  // the way that its light travels
    Color sunColor{0.43f, 0.36f, 0.22f};
    Color ambientLight{0.64f, 0.68f, 0.80f};
    Color shadowColor{0, 0.05f, 0.2f};  // the share of the sunlight that is left in a shadow
    float shadowDistance = 85;

    bool fog = false;
    Color fogColor = Color::Rgb(0xCDEEFF);
    float fogStartDistance = 34;
    float fogEndDistance = 100;

    /// What the scene is drawn with.
    static Lighting& Current() { return PerLaunch<Lighting>(); }
};

}  // namespace Engine
