/*
 * Converts colours from and to hexadecimal text; the digit count alone decides whether alpha is
 * read.
 */
#include "engine/core/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "12G456" fails at the G.
    if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 0xFF) / 255);
}

std::string Color::ToText() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
    // Opacity is judged after rounding: an alpha of 0.999 becomes 255 and is left out.
    return byte(a) == 255 ? opaque : fmt::format("{}{:02X}", opaque, byte(a));
}

}  // namespace Engine
