#pragma once

#include <algorithm>

#include "engine/reflect/Enum.h"
#include "framework/utils/TextForms.h"

namespace Rookery::inline Utils::RookEnum {

/// The value's name, or its number when it has none.
std::string NameOf(std::span<const Enumerator> enumerators, int value);

/// Takes an exact name or a number.
std::optional<int> ValueOf(std::span<const Enumerator> enumerators, std::string_view text);

template <class E>
std::string ToString(E value) {
    return NameOf(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
E Parse(std::string_view text, E defaultValue) {
    return static_cast<E>(ValueOf(Enumerators<E>(), text).value_or(static_cast<int>(defaultValue)));
}

/// The names, by rising value.
template <class E>
std::vector<std::string> GetStringValues() {
    std::vector<Enumerator> sorted(Enumerators<E>().begin(), Enumerators<E>().end());
    std::ranges::stable_sort(sorted, {}, &Enumerator::value);
    std::vector<std::string> names;
    for (const Enumerator& enumerator : sorted) names.emplace_back(enumerator.name);
    return names;
}

/// An argument that is a text, or a value of an enumeration that stands for its name.
struct Name {
    Name(std::string name) : text(std::move(name)) {}
    Name(std::string_view name) : text(name) {}
    Name(const char* name) : text(name) {}

    template <class E>
        requires std::is_enum_v<E>
    Name(E value) : text(ToString(value)) {}

    std::string text;
};

}  // namespace Rookery::inline Utils::RookEnum
