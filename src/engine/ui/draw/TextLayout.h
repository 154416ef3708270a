#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class FontMetrics;

/// A text and the box that it must fit.
struct TextRequest {
    std::string text;  // UTF-8
    Rect box;          // a side of 0 sets no limit
    float fontSize = 0;
    Vec2 align;        // (0, 0) bottom left to (1, 1) top right
    float indent = 0;  // room kept before the first letter, in font sizes
    bool wrap = false;

    bool operator==(const TextRequest&) const = default;
};

/// A text broken into lines and shrunk until it fits its box.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Vec2 pen;  // on the baseline
    };

    TextLayout() = default;
    TextLayout(const TextRequest& request, FontMetrics& font);

    std::vector<Letter> letters;  // without the blanks
    float fontSize = 0;
    Vec2 start;  // the left end of the first line with its indent, half a capital above the baseline
};

}  // namespace Engine
