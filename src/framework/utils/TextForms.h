#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

// The text forms of numbers, vectors and colours, as the stored settings and the leaves of a JSON tree hold them.
namespace Rookery::inline Utils {

/// The parts between the separators, empty ones included: an empty text has one part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// A decimal integer with an optional sign and surrounding blanks.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

/// Takes "," for "." too, since older saves were written in the device's culture. 0 when the text is no number.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Up to 7 significant digits.
std::string FloatToStr(float value);
/// Up to 15 significant digits.
std::string DoubleToStr(double value);

/// Components joined by one blank. A text with too few of them reads as zero, or as no rotation.
std::string Vec2ToStr(Vec2 value);
std::string Vec3ToStr(Vec3 value);
std::string QuatToStr(Quat value);
Vec2 StrToVec2(std::string_view text);
Vec3 StrToVec3(std::string_view text);
Quat StrToQuat(std::string_view text);

/// "FF8000", without alpha. Reading accepts a "#" or "0x" in front.
std::string ColorToStr(Color value);
std::optional<Color> StrToColor(std::string_view text);

}  // namespace Rookery::inline Utils
