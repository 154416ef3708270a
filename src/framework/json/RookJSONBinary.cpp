#include "framework/json/RookJSONBinary.h"

#include <istream>

#include "framework/json/RookJSONNodes.h"

namespace Rookery::inline JsonTree {
namespace JsonBinary {
namespace {

constexpr unsigned GroupBits = 7;
constexpr unsigned MoreGroups = 1u << GroupBits;
constexpr unsigned MaxLengthBits = 5 * GroupBits;
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

[[noreturn]] void Fail(std::string_view reason) {
    throw RookJSONError(fmt::format("RookJSON Deserialize: {}", reason));
}

template <class T>
T Read(std::istream& stream) {
    T value;
    if (!stream.read(reinterpret_cast<char*>(&value), sizeof value)) Fail("Unexpected end of data.");
    return value;
}

// Nothing is reserved from a stated length or count, so a huge one ends with the data and costs no memory.
std::string ReadText(std::istream& stream) {
    std::uint64_t length = 0;
    for (unsigned shift = 0;; shift += GroupBits) {
        if (shift == MaxLengthBits) Fail("Bad text length.");
        const auto group = Read<std::uint8_t>(stream);
        length |= std::uint64_t{group % MoreGroups} << shift;
        if (group < MoreGroups) break;
    }
    std::string text;
    while (text.size() < length) text += Read<char>(stream);
    return text;
}

RookJSONPtr ReadNode(std::istream& stream, int depth);

RookJSONPtr ReadChildren(RookJSONPtr container, std::istream& stream, int depth) {
    if (depth == MaxNesting) Fail("Nested too deeply.");
    const auto count = Read<std::int32_t>(stream);
    if (count < 0) Fail("Negative count.");
    for (int i = 0; i < count; ++i) {
        const std::string key = container->AsObject() ? ReadText(stream) : "";
        container->Add(key, ReadNode(stream, depth + 1));
    }
    return container;
}

RookJSONPtr ReadNode(std::istream& stream, int depth) {
    using enum RookJSONBinaryTag;
    const auto tag = Read<RookJSONBinaryTag>(stream);
    switch (tag) {
        case Array: return ReadChildren(std::make_unique<RookJSONArray>(), stream, depth);
        case Object: return ReadChildren(std::make_unique<RookJSONObject>(), stream, depth);
        case Value: return std::make_unique<RookJSONData>(ReadText(stream));
        case IntValue: return std::make_unique<RookJSONData>(Read<std::int32_t>(stream));
        case DoubleValue: return std::make_unique<RookJSONData>(Read<double>(stream));
        case BoolValue: return std::make_unique<RookJSONData>(Read<std::uint8_t>(stream) != 0);
        case FloatValue: return std::make_unique<RookJSONData>(Read<float>(stream));
    }
    Fail(fmt::format("Unknown tag {}", static_cast<int>(tag)));
}

}  // namespace

void WriteText(std::string& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= MoreGroups; length >>= GroupBits) bytes += static_cast<char>(length | MoreGroups);
    bytes += static_cast<char>(length);
    bytes += text;
}

RookJSONPtr ReadNode(std::istream& stream) {
    return ReadNode(stream, 0);
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = buffer << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += Base64Digits[(buffer >> (bits - 6)) % 64];
    }
    if (bits > 0) text += Base64Digits[(buffer << (6 - bits)) % 64];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string FromBase64(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t digit = Base64Digits.find(c);
        if (digit == std::string_view::npos) Fail("Not Base64.");
        buffer = buffer << 6 | static_cast<unsigned>(digit);
        for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(buffer >> (bits - 8));
    }
    return bytes;
}

}  // namespace JsonBinary
}  // namespace Rookery::inline JsonTree
