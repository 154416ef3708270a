/*
 * Builds, for each C++ type, the table of operations through which Value handles it without
 * knowing the type. ValueTypeOf passes a null T* to MakeValueType, where overload resolution picks
 * the maker for references, pointers, lists, maps, optionals or, failing those, plain types.
 * Containers and records store functions that give the inner type rather than the type itself, so
 * inner tables are made only when asked for and a type may contain a list of itself.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Symbol.h"
#include "engine/reflect/Value.h"

namespace Engine {

/// A class with a `DESCRIBE` of its own.
template <class T>
concept Described = std::same_as<typename T::Self, T>;

// The declaration alone is enough for MakeValueType to store the function's address.
template <class T>
const TypeInfo& TypeOf();

namespace Detail {

/// Set once `TypeOf<T>` has run. It can be named while `T` is only declared.
template <class T>
inline const TypeInfo* knownType = nullptr;

// Custom is also the result for enums and described classes; MakeValueType then replaces it with
// their real kind.
template <class T>
constexpr ValueKind PlainKind() {
    if constexpr (std::same_as<T, bool>) return ValueKind::Bool;
    if constexpr (std::same_as<T, int>) return ValueKind::Int;
    if constexpr (std::same_as<T, int64_t>) return ValueKind::Long;
    if constexpr (std::same_as<T, float>) return ValueKind::Float;
    if constexpr (std::same_as<T, double>) return ValueKind::Double;
    if constexpr (std::same_as<T, std::string>) return ValueKind::Text;
    if constexpr (std::same_as<T, Symbol>) return ValueKind::Symbol;
    if constexpr (std::same_as<T, Vec2>) return ValueKind::Vec2;
    if constexpr (std::same_as<T, Vec3>) return ValueKind::Vec3;
    if constexpr (std::same_as<T, Vec4>) return ValueKind::Vec4;
    if constexpr (std::same_as<T, Quat>) return ValueKind::Quat;
    if constexpr (std::same_as<T, Color>) return ValueKind::Color;
    return ValueKind::Custom;
}

// The argument only selects the overload and is null, so it must not be read.
template <class T>
ValueType MakeValueType(T*) {
    ValueType type{PlainKind<T>()};
    constexpr bool readsJson = requires { &T::FromJson; };
    if constexpr (readsJson) {
        type.fromJson = [](void* value, const Json& json) {
            auto read = T::FromJson(json);
            // A failed read leaves the old value untouched.
            if (read) *static_cast<T*>(value) = std::move(*read);
            return read.has_value();
        };
    }
    if constexpr (std::is_enum_v<T>) {
        type.kind = ValueKind::Enum;
        // An enum without a description still works by number; its list of names just stays empty.
        if constexpr (boost::describe::has_describe_enumerators<T>::value) type.enumerators = Enumerators<T>();
        type.getEnum = [](const void* value) { return int(*static_cast<const T*>(value)); };
        type.setEnum = [](void* value, int number) { *static_cast<T*>(value) = T(number); };
    } else if constexpr (Described<T>) {
        type.kind = ValueKind::Record;
        type.record = &TypeOf<T>;
    } else {
        // Only enums, described classes, the types in PlainKind and types with FromJson get past
        // this point, so an unsupported field type stops the build.
        static_assert(PlainKind<T>() != ValueKind::Custom || readsJson, "This type cannot be described");
    }
    return type;
}

Referable* TargetOfRef(const void* ref);

template <class T>
ValueType MakeValueType(Ref<T>*) {
    // Stores the address of the slot, not its present content, because the target's description
    // may be built later.
    return {.kind = ValueKind::Ref, .target = &TargetOfRef, .targetType = &knownType<std::remove_const_t<T>>};
}

template <class T>
ValueType MakeValueType(T**) {
    const auto target = [](const void* value) {
        // The inner const_cast lets pointers to const objects share the same signature. A null
        // pointer passes through as null.
        return const_cast<Referable*>(dynamic_cast<const Referable*>(*static_cast<T* const*>(value)));
    };
    return {.kind = ValueKind::Ref, .target = target};
}

template <class T>
ValueType MakeValueType(std::vector<T>*) {
    using List = std::vector<T>;
    // Elements are handed out by address, which rules out std::vector<bool>. An address from
    // element or append holds only until the list grows again.
    return {
        .kind = ValueKind::List,
        .elementType = &ValueTypeOf<T>,
        .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
        .element = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
        .clear = [](void* list) { static_cast<List*>(list)->clear(); },
        .append = [](void* list, std::string_view) -> void* { return &static_cast<List*>(list)->emplace_back(); },
    };
}

template <class T, class Less>
ValueType MakeValueType(std::map<std::string, T, Less>*) {
    using Map = std::map<std::string, T, Less>;
    // Both element and keyAt walk from the beginning, so their cost grows with the index. Index i
    // means the same entry in both, in the order that Less gives. Appending a key that is already
    // there gives the existing entry with its value kept.
    return {
        .kind = ValueKind::Map,
        .elementType = &ValueTypeOf<T>,
        .size = [](const void* map) { return static_cast<const Map*>(map)->size(); },
        .element = [](void* map, size_t i) -> void* { return &std::next(static_cast<Map*>(map)->begin(), i)->second; },
        .clear = [](void* map) { static_cast<Map*>(map)->clear(); },
        .append = [](void* map, std::string_view key) -> void* { return &(*static_cast<Map*>(map))[std::string(key)]; },
        .keyAt = [](const void* map, size_t i) -> std::string_view {
            return std::next(static_cast<const Map*>(map)->begin(), i)->first;
        },
    };
}

template <class T>
ValueType MakeValueType(std::optional<T>*) {
    using Optional = std::optional<T>;
    // Acts as a list of no or one element: size is 0 or 1, and element may be called only when it
    // is 1. Appending replaces a value that is already there.
    return {
        .kind = ValueKind::Optional,
        .elementType = &ValueTypeOf<T>,
        .size = [](const void* value) { return size_t{static_cast<const Optional*>(value)->has_value()}; },
        .element = [](void* value, size_t) -> void* { return &**static_cast<Optional*>(value); },
        .clear = [](void* value) { static_cast<Optional*>(value)->reset(); },
        .append = [](void* value, std::string_view) -> void* { return &static_cast<Optional*>(value)->emplace(T{}); },
    };
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    // There is one table for each T, and Value::As compares its address to recognise the type, so
    // a ValueType must be passed by reference and not copied.
    static const ValueType type = [] {
        ValueType made = Detail::MakeValueType(static_cast<T*>(nullptr));
        // For types that cannot be copied, assign stays null, so callers must check it.
        if constexpr (std::is_copy_assignable_v<T>) {
            made.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        return made;
    }();
    return type;
}

}  // namespace Engine
