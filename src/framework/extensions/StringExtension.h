#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Extensions::StringExtension {

bool IsNullOrEmpty(std::string_view text, bool trimSpaces = true);

/// 0 to 15, or -1 for a character that is no hexadecimal digit.
int HexToInt(char digit);
/// "F00", "F008", "FF0000" or "FF000088", with or without a "#" in front.
std::optional<Color> HexToColor(std::string_view hex);

/// The display form of an identifier: "myFieldName_2" becomes "My Field Name 2".
std::string Nicify(std::string_view identifier);

/// Reads digits with one decimal point at most. An empty text gives the default; any other that does not read, 0.
float ToFloat(std::string_view text, float defaultValue = 0);

/// "a/b/c" gives "a/b", and "a/b/c/" gives "a/b/".
std::string Parent(std::string_view path);
/// The last element of a path, without its extension.
std::string FileOrDirectoryName(std::string_view path);
/// The last "/", else the last backslash, else -1.
int LastIndexOfAnySlash(std::string_view path);

}  // namespace Rookery::inline Extensions::StringExtension
