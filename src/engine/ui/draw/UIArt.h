#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

struct SpriteFile;

/// A place in the atlas. `uv.min` belongs to the picture's bottom-left corner.
struct AtlasRegion {
    int page = 0;
    Rect uv;
    bool isOpaque = false;
};

/// How a letter is rasterised, in pixels.
struct GlyphStyle {
    int size = 0;
    float outline = 0;
    float drop = 0;  // how much thicker the outline is below the letter
};

struct Glyph {
    Rect bounds;  // pixels from the pen on the baseline; empty for a blank
    AtlasRegion body;
    AtlasRegion outline;
};

/// The game's typeface, in fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves after `letter` when `next` follows it (0 at the end of a line).
    virtual float Advance(char32_t letter, char32_t next) = 0;
    virtual float CapHeight() = 0;
};

/// The pixels that widgets are drawn with, supplied by the platform. A region is good for the present frame only.
class UIArt {
public:
    virtual ~UIArt() = default;

    virtual FontMetrics& Font() = 0;
    virtual AtlasRegion White() = 0;
    /// The drawing at `scale` pixels to each of its units.
    virtual AtlasRegion Sprite(const SpriteFile& file, float scale) = 0;
    /// A portrait of the model or template at the resource path.
    virtual AtlasRegion Picture(const std::string& path, glm::ivec2 pixels, float yaw) = 0;
    virtual const Glyph& Letter(const GlyphStyle& style, char32_t letter) = 0;
};

}  // namespace Engine
