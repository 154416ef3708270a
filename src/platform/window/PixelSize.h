#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace Platform {

inline constexpr int SmallestSide = 64;
inline constexpr int LargestSide = 8192;

/// Reads "WIDTHxHEIGHT" as a command line gives it. Throws std::invalid_argument, with a line fit to show the player,
/// for any other form and for a side out of range.
glm::ivec2 ParsePixelSize(std::string_view text);

}  // namespace Platform
