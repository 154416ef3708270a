/*
 * Turns text into other forms: colours from hexadecimal digits, display names from identifiers,
 * numbers from digits, and the parts of a path. The path functions share `LastIndexOfAnySlash`.
 */
#include "framework/extensions/StringExtension.h"

#include "framework/utils/TextForms.h"

namespace Rookery::inline Extensions::StringExtension {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool StartsWord(char previous, char c) {
    if (previous == '_' || previous == ' ') return false;
    // Each capital starts a word, but only the first digit of a number does: "level12" becomes
    // "Level 12", and "HP" becomes "H P".
    return IsUpper(c) || (IsDigit(c) && !IsDigit(previous));
}

}  // namespace

bool IsNullOrEmpty(std::string_view text, bool trimSpaces) {
    return (trimSpaces ? Trim(text) : text).empty();
}

int HexToInt(char digit) {
    if (IsDigit(digit)) return digit - '0';
    const int letter = digit - (IsUpper(digit) ? 'A' : 'a');
    return letter >= 0 && letter < 6 ? 10 + letter : -1;
}

std::optional<Color> HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() < 3 || std::ranges::any_of(hex, [](char c) { return HexToInt(c) < 0; })) return std::nullopt;

    // Three to five digits are read as one per channel, six or more as two.
    const std::size_t width = hex.size() >= 6 ? 2 : 1;
    const auto channel = [&](std::size_t index) {
        const std::string_view digits = hex.substr(index * width, width);
        // With one digit, front and back are the same character, which doubles it: "F" gives 15 *
        // 16 + 15 = 255, so 1.0.
        return static_cast<float>(HexToInt(digits.front()) * 16 + HexToInt(digits.back())) / 255;
    };
    // Alpha is read only from exactly four or eight digits; otherwise it is 1.
    return Color{channel(0), channel(1), channel(2), hex.size() == 4 * width ? channel(3) : 1};
}

std::string Nicify(std::string_view identifier) {
    if (identifier.empty()) return {};
    std::string text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(identifier[0]))));
    for (std::size_t i = 1; i < identifier.size(); ++i) {
        if (StartsWord(identifier[i - 1], identifier[i])) text += ' ';
        text += identifier[i] == '_' ? ' ' : identifier[i];
    }
    return text;
}

float ToFloat(std::string_view text, float defaultValue) {
    if (text.empty()) return defaultValue;
    // A sign or an exponent fails the character test, so "-5" gives 0 and not the default.
    return text.find_first_not_of("0123456789.") == std::string_view::npos ? ParseFloat(text) : 0;
}

std::string Parent(std::string_view path) {
    const int last = LastIndexOfAnySlash(path);
    if (path.size() < 2 || last < 0) return std::string(path);
    if (last + 1 < std::ssize(path)) return std::string(path.substr(0, last));
    // The path ends in a slash, so the one before it is sought. With at least two characters
    // `last` is 1 or more, and `last - 1` stays in range. "a/" has no earlier slash and comes back
    // whole.
    const std::size_t previous = path.rfind(path[last], last - 1);
    return std::string(previous == std::string_view::npos ? path : path.substr(0, previous + 1));
}

std::string FileOrDirectoryName(std::string_view path) {
    if (path.size() < 2) return std::string(path);
    if (path.ends_with('/') || path.ends_with('\\')) path.remove_suffix(1);
    path.remove_prefix(LastIndexOfAnySlash(path) + 1);
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar".
    return std::string(path.substr(0, path.rfind('.')));
}

int LastIndexOfAnySlash(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A forward slash wins even when a backslash comes later. When neither is found, `npos` turns
    // into -1 in the cast.
    return static_cast<int>(slash != std::string_view::npos ? slash : path.rfind('\\'));
}

}  // namespace Rookery::inline Extensions::StringExtension
