#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/PerLaunch.h"

namespace Engine {

/// The light and the air of the world: one warm sun, a cool fill from the sky, and fog that thickens evenly with the
/// distance ahead of the camera. With these values, level ground in the sun shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.56f, -0.80f, 0.22f};  // the way that its light travels
    Color sunColor{0.47f, 0.40f, 0.24f};
    Color ambientLight{0.58f, 0.63f, 0.76f};
    Color shadowColor{0.08f, 0.14f, 0.24f};  // the share of the sunlight that is left in a shadow
    float shadowDistance = 85;

    bool fog = false;
    Color fogColor = Color::Rgb(0xCDEEFF);
    float fogStartDistance = 34;
    float fogEndDistance = 100;

    /// What the scene is drawn with.
    static Lighting& Current() { return PerLaunch<Lighting>(); }
};

}  // namespace Engine
