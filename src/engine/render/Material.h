#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace Engine {

/// How a model's own colours are shown. Many renderers share one material; what differs from one object to the next is
/// on the renderer.
class Material : public Asset {
public:
    Color team = Color::Rgb(0x2F8BFF);  // fills the model's team slots
    Color tint;                         // multiplies every colour; with an alpha below 1 the model is like glass
    Color coat = Color::Clear();        // repaints the model, keeping its lights and darks; alpha is the strength
    float glow = 0;                     // 1 ignores the light
    float gloss = 1;                    // the strength of highlights and rim light
    float mottle = 0;                   // for ground: the strength of wide, soft patches; it takes the place of gloss
    bool dissolves = false;             // cut off above the DissolveMask
    bool litAtCorners = false;          // cheaper, for a large model that is made of many small things

    DESCRIBE(Material, Asset, FIELDS(team, tint, coat, glow, gloss, mottle, dissolves, litAtCorners))
};

}  // namespace Engine
