#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

/// Names the values of an enumeration. It stands after the enumeration, in its namespace (not inside a class).
#define DESCRIBE_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)

namespace Engine {

struct Enumerator {
    std::string_view name;
    int value;
};

namespace Detail {
template <template <class...> class List, class... Descriptors>
constexpr auto ToEnumerators(List<Descriptors...>) {
    return std::array<Enumerator, sizeof...(Descriptors)>{Enumerator{Descriptors::name, int(Descriptors::value)}...};
}
}  // namespace Detail

/// In the order of their description.
template <class E>
std::span<const Enumerator> Enumerators() {
    static constexpr auto all = Detail::ToEnumerators(boost::describe::describe_enumerators<E>());
    return all;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.value == int(value)) return enumerator.name;
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.name == name) return E(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace Engine
