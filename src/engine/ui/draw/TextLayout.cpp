/*
 * Turns UTF-8 text into letters with pen positions, at the largest tried size that fits the box.
 * Widths are measured in font sizes, so the box is divided by the size being tried and the lines
 * are broken anew for each. Once a size is settled, the lines are placed from the top down. The
 * first line keeps an indent free, and its start is recorded for whatever stands there.
 */
#include "engine/ui/draw/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/ui/draw/UIArt.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.12f;  // in font sizes
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestFontSize = 8;
constexpr float NoLimit = 1e9f;

struct Line {
    std::u32string_view text;
    float width = 0;  // in font sizes
};

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // The mask strips the length marker of a leading byte and the marker of a continuation
        // byte, which then adds six bits to the last code. The bytes C3 A9 give 3, then 3 << 6 |
        // 0x29 = 0xE9.
        const char32_t bits = byte & (0x7F >> leadingOnes);
        if (leadingOnes == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | bits;
        } else if (byte != '\r') {
            codes.push_back(bits);
        }
    }
    return codes;
}

float AdvanceAt(std::u32string_view text, size_t index, FontMetrics& font) {
    // The following letter goes along because it can change the advance; 0 stands for the end of
    // the line. Measuring and placing both use this function, so the pen ends where the measured
    // width says.
    return font.Advance(text[index], index + 1 < text.size() ? text[index + 1] : 0);
}

Line Measure(std::u32string_view text, float indent, FontMetrics& font) {
    Line line{text, indent};
    for (size_t i = 0; i < text.size(); ++i) line.width += AdvanceAt(text, i, font);
    return line;
}

/// As many whole words of the text's first paragraph as fit, and at least one.
Line TakeLine(std::u32string_view text, float maxWidth, float indent, FontMetrics& font) {
    const auto paragraph = text.substr(0, text.find(U'\n'));
    if (const Line whole = Measure(paragraph, indent, font); whole.width <= maxWidth) return whole;

    // The first word is taken even when it is too wide, so each line makes progress and the
    // caller's shrinking deals with the excess.
    Line line = Measure(paragraph.substr(0, paragraph.find(U' ')), indent, font);
    while (line.text.size() < paragraph.size()) {
        // The search starts after the space that ended the line, so each try is longer by at least
        // one character.
        const Line longer = Measure(paragraph.substr(0, paragraph.find(U' ', line.text.size() + 1)), indent, font);
        if (longer.width > maxWidth) break;
        line = longer;
    }
    return line;
}

std::vector<Line> BreakLines(std::u32string_view text, float maxWidth, float indent, FontMetrics& font) {
    std::vector<Line> lines;
    // Empty text still gives one empty line, which Fits and the constructor rely on.
    do {
        lines.push_back(TakeLine(text, maxWidth, lines.empty() ? indent : 0, font));
        // Also removes the space or newline that ended the line. The minimum covers the last line,
        // which has none.
        text.remove_prefix(std::min(lines.back().text.size() + 1, text.size()));
    } while (!text.empty());
    return lines;
}

float BlockHeight(const std::vector<Line>& lines) {
    // The first line counts as one font size and each further one as 1.12, so three lines are 3.24
    // high.
    return 1 + LineHeight * static_cast<float>(lines.size() - 1);
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    return BlockHeight(lines) <= room.y && std::ranges::max(lines, {}, &Line::width).width <= room.x;
}

}  // namespace

TextLayout::TextLayout(const TextRequest& request, FontMetrics& font) {
    const std::u32string text = DecodeUtf8(request.text);
    const Vec2 box = request.box.Size();
    const Vec2 limit(box.x > 0 ? box.x : NoLimit, box.y > 0 ? box.y : NoLimit);

    std::vector<Line> lines;
    for (fontSize = std::max(request.fontSize, SmallestFontSize);; fontSize *= ShrinkStep) {
        lines = BreakLines(text, request.wrap ? limit.x / fontSize : NoLimit, request.indent, font);
        // The loop stops at the first size that is not above the smallest one, even if the text
        // still sticks out. From 8.2 the next try is 7.79, and that is final.
        if (Fits(lines, limit / fontSize) || fontSize <= SmallestFontSize) break;
    }

    const float height = BlockHeight(lines) * fontSize;
    // The middle of the first line, with y up. One line of size 40 centred in a box from 0 to 100
    // gives 60 * 0.5 + 40 - 20 = 50. In a box of height 0 the text is aligned about that single
    // point.
    float middle = request.box.min.y + (box.y - height) * request.align.y + height - fontSize / 2;
    for (const Line& line : lines) {
        Vec2 pen(request.box.min.x + (box.x - line.width * fontSize) * request.align.x,
                 middle - font.CapHeight() * fontSize / 2);
        if (&line == &lines.front()) {
            // Taken before the indent is added, since the label draws its icon from this point.
            start = {pen.x, middle};
            pen.x += request.indent * fontSize;
        }
        for (size_t i = 0; i < line.text.size(); ++i) {
            // Spaces and control characters move the pen but leave no letter to draw.
            if (line.text[i] > U' ') letters.push_back({line.text[i], pen});
            pen.x += AdvanceAt(line.text, i, font) * fontSize;
        }
        middle -= LineHeight * fontSize;
    }
}

}  // namespace Engine
