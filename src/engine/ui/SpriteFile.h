#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// An SVG drawing under Sprites/. One of its units is one UI unit.
struct SpriteFile {
    /// The margins that keep their size when the drawing is stretched.
    struct Border {
        Vec2 low;   // left and bottom
        Vec2 high;  // right and top
    };

    /// By its path without the folder and the ending, such as "Icons/coin". A missing or malformed one is reported,
    /// once, and gives null. It lives as long as the launch.
    static const SpriteFile* Find(std::string_view name);

    std::string name;
    std::string svg;
    Vec2 size;
    std::optional<Border> border;  // from the root's data-slice="left top right bottom"
};

}  // namespace Engine
