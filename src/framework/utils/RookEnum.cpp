/*
 * Finds enumerators by a linear search of their table, with plain numbers as the fallback in both
 * directions.
 */
#include "framework/utils/RookEnum.h"

namespace Rookery::inline Utils::RookEnum {

std::string NameOf(std::span<const Enumerator> enumerators, int value) {
    const auto named = std::ranges::find(enumerators, value, &Enumerator::value);
    return named != enumerators.end() ? std::string(named->name) : std::to_string(value);
}

std::optional<int> ValueOf(std::span<const Enumerator> enumerators, std::string_view text) {
    const auto named = std::ranges::find(enumerators, Trim(text), &Enumerator::name);
    // The number is not checked against the table, so "42" gives 42 even when no enumerator has
    // it.
    return named != enumerators.end() ? named->value : TryParseInt(text);
}

}  // namespace Rookery::inline Utils::RookEnum
