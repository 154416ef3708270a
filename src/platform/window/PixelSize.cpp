/*
 * Splits the text at its first x and accepts it only when both sides are whole numbers in range.
 */
#include "platform/window/PixelSize.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {
namespace {

bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must use up all its text, so "800x600x2" fails on its second side, "600x2". An
    // empty side fails in from_chars.
    return error == std::errc() && end == text.end() && side >= SmallestSide && side <= LargestSide;
}

}  // namespace

glm::ivec2 ParsePixelSize(std::string_view text) {
    const size_t cross = text.find('x');
    glm::ivec2 size;
    if (cross != text.npos && ParseSide(text.substr(0, cross), size.x) && ParseSide(text.substr(cross + 1), size.y)) {
        return size;
    }
    throw std::invalid_argument(
        fmt::format("A size is WIDTHxHEIGHT, each from {} to {}, not \"{}\"", SmallestSide, LargestSide, text));
}

}  // namespace Platform
