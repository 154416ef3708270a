/*
 * Converts numbers, vectors, quaternions and colours to text and back. Whole and real numbers both
 * end in ParseWhole, which takes a text entirely or not at all; ParseReal first tidies the looser
 * forms that it accepts. The vector readers split at blanks and read each part with ParseFloat, so
 * they fall back to defaults instead of reporting an error, while the integer and colour readers
 * return an empty optional.
 */
#include "framework/utils/TextForms.h"

#include <charconv>

#include "framework/extensions/StringExtension.h"

namespace Rookery::inline Utils {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // `from_chars` takes a leading minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is refused, where dropping it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring `stop == end` refuses trailing characters: "12a" gives nothing, not 12. A value
    // out of the type's range gives nothing too.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// The steps turn "$1,5-" into "$1.5-", then "1.5-", then "-1.5". As every comma becomes a point,
// "1,234.5" has two points and reads as 0.
template <class T>
T ParseReal(std::string_view text) {
    std::string number(Trim(text));
    std::ranges::replace(number, ',', '.');
    if (const std::size_t currency = number.find('$'); currency != std::string::npos) number.erase(currency, 1);
    // The rotation brings a trailing sign to the front, where ParseWhole expects it.
    if (number.ends_with('-') || number.ends_with('+')) std::ranges::rotate(number, number.end() - 1);
    const T value = ParseWhole<T>(number).value_or(0);
    // `from_chars` also accepts "inf" and "nan"; these become 0 here.
    return std::isfinite(value) ? value : 0;
}

// With fewer than N parts all the defaults stay, even for the parts that are there; surplus parts
// are ignored. Two blanks in a row make an empty part, which reads as 0.
template <std::size_t N>
std::array<float, N> ParseComponents(std::string_view text, std::array<float, N> components = {}) {
    const std::vector<std::string> parts = Split(text, ' ');
    if (parts.size() >= N) std::transform(parts.begin(), parts.begin() + N, components.begin(), ParseFloat);
    return components;
}

int ToByte(float channel) {
    // Clamping comes first so that each channel fits two hex digits. 0.5 scales to 127.5 and
    // rounds to 128, written "80".
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(Trim(text));
}

float ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string FloatToStr(float value) {
    // Large values switch to an exponent: 10000000 becomes "1E+07", which ParseFloat reads back.
    return fmt::format("{:.7G}", value);
}

std::string DoubleToStr(double value) {
    return fmt::format("{:.15G}", value);
}

std::string Vec2ToStr(Vec2 value) {
    return FloatToStr(value.x) + ' ' + FloatToStr(value.y);
}

std::string Vec3ToStr(Vec3 value) {
    return Vec2ToStr({value.x, value.y}) + ' ' + FloatToStr(value.z);
}

std::string QuatToStr(Quat value) {
    return Vec3ToStr({value.x, value.y, value.z}) + ' ' + FloatToStr(value.w);
}

Vec2 StrToVec2(std::string_view text) {
    const auto [x, y] = ParseComponents<2>(text);
    return {x, y};
}

Vec3 StrToVec3(std::string_view text) {
    const auto [x, y, z] = ParseComponents<3>(text);
    return {x, y, z};
}

Quat StrToQuat(std::string_view text) {
    const auto [x, y, z, w] = ParseComponents<4>(text, {0, 0, 0, 1});
    // The text holds w last, but the constructor takes it first.
    return {w, x, y, z};
}

std::string ColorToStr(Color value) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b));
}

std::optional<Color> StrToColor(std::string_view text) {
    // Only a lower-case "0x" is removed here; a "#" is left for HexToColor.
    if (text.starts_with("0x")) text.remove_prefix(2);
    return StringExtension::HexToColor(text);
}

}  // namespace Rookery::inline Utils
