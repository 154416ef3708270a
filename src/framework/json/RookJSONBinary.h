#pragma once

#include <bit>
#include <cstdint>

#include "framework/json/RookJSONItem.h"

namespace Rookery::inline JsonTree {

enum class RookJSONBinaryTag : std::uint8_t { Array = 1, Object, Value, IntValue, DoubleValue, BoolValue, FloatValue };

/// Both readers refuse containers nested deeper than this, since a tree is walked and freed by recursion.
constexpr int MaxNesting = 256;

/// The binary form of a tree: each node is a tag byte and a little-endian body.
namespace JsonBinary {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

template <class T>
void Write(std::string& bytes, RookJSONBinaryTag tag, T value) {
    bytes += static_cast<char>(tag);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The length in groups of seven bits, lowest first, then the bytes.
void WriteText(std::string& bytes, std::string_view text);
RookJSONPtr ReadNode(std::istream& stream);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace JsonBinary
}  // namespace Rookery::inline JsonTree
