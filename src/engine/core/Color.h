#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. Assets write it as "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Six or eight hexadecimal digits, with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBB", and two more digits when not opaque.
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
