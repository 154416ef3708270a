#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "engine/reflect/ValueTypeOf.h"

/// Describes a class, once, inside its own body. The one description loads assets, copies live objects, saves records,
/// fills remote records and services, and answers queries by path.
///
///     DESCRIBE(Trap, Component, FIELDS(damage, _radius), PROPERTIES(CurrentHP, _isArmed), METHODS(Activate))
///
/// The second argument is the described base, or `void`. The lists follow in any order and number, at most 60 names
/// each; private members may be listed. What follows the macro is public.
///
/// A field is a bool, int, int64_t, float, double, std::string, Symbol, vector, rotation, colour, enumeration,
/// `Ref<T>`, described record or type with `FromJson`; or a std::vector, std::optional or std::map by std::string of
/// those.
#define DESCRIBE(Type, BaseType, ...)                           \
public:                                                         \
    using Self = Type;                                          \
    using Base = BaseType;                                      \
    static constexpr std::string_view TypeName = #Type;         \
    template <class Builder>                                    \
    static void Describe([[maybe_unused]] Builder& describer) { \
        __VA_ARGS__;                                            \
    }

/// Data: set by assets, and copied with the object.
#define FIELDS(...) DESCRIBE_EACH(Field, __VA_ARGS__)

/// Getters and run-time fields that can be read by path, and are neither loaded nor copied.
#define PROPERTIES(...) DESCRIBE_EACH(Property, __VA_ARGS__)

/// Methods without arguments that animation events and event lists call by name.
#define METHODS(...) DESCRIBE_EACH(Method, __VA_ARGS__)

/// `Ref`s that a service container fills.
#define INJECT(...) DESCRIBE_EACH(Injected, __VA_ARGS__)

/// One field, or one injected member, with a key that differs from its name.
#define KEYED(member, key) describer.template Field<&Self::member>(#member, key)
#define INJECT_KEYED(member, key) describer.template Injected<&Self::member>(#member, key)

#define DESCRIBE_EACH(kind, ...) \
    describer BOOST_PP_SEQ_FOR_EACH(DESCRIBE_ONE, kind, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)).End()
#define DESCRIBE_ONE(r, kind, member) .template kind<&Self::member>(BOOST_PP_STRINGIZE(member))

namespace Engine {

class Component;

namespace Detail {

template <class Result>
Value ViewResult(Result&& result) {
    using Plain = std::remove_cvref_t<Result>;
    using Pointee = std::remove_cv_t<std::remove_pointer_t<Plain>>;
    if constexpr (std::is_pointer_v<Plain> && !std::is_polymorphic_v<Pointee>) {
        return result ? Value::Of(*result) : Value();
    } else if constexpr (std::derived_from<Plain, Referable>) {
        return Value::OfObject(const_cast<Plain*>(&result));
    } else if constexpr (std::is_integral_v<Plain> && PlainKind<Plain>() == ValueKind::Custom) {
        return Value::Holding(int64_t(result));
    } else if constexpr (std::same_as<Plain, std::string_view>) {
        return Value::Holding(std::string(result));
    } else if constexpr (std::is_lvalue_reference_v<Result>) {
        return Value::Of(result);
    } else {
        return Value::Holding(std::forward<Result>(result));
    }
}

/// Turns the lists of a `DESCRIBE` into the members of a `TypeInfo`.
template <class T>
class Describer {
public:
    explicit Describer(TypeInfo& type) : _type(type) {}

    template <auto Member>
    Describer& Field(std::string_view name, std::string_view key = {}, MemberKind kind = MemberKind::Field) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        static_assert(std::is_copy_assignable_v<Type> && !std::is_pointer_v<Type>, "A field is a value or a Ref");
        const auto address = [](void* self) -> void* { return &(static_cast<T*>(self)->*Member); };
        return Add({.name = name, .kind = kind, .key = key, .type = &ValueTypeOf<Type>, .address = address});
    }

    template <auto Member>
    Describer& Injected(std::string_view name, std::string_view key = {}) {
        return Field<Member>(name, key, MemberKind::Injected);
    }

    template <auto Member>
    Describer& Property(std::string_view name) {
        const auto read = [](void* self) {
            if constexpr (std::is_member_pointer_v<decltype(Member)>) {
                return ViewResult(std::invoke(Member, *static_cast<T*>(self)));
            } else {
                return ViewResult(Member());
            }
        };
        constexpr bool isStatic = !std::is_member_pointer_v<decltype(Member)>;
        return Add({.name = name, .kind = MemberKind::Property, .read = read, .isStatic = isStatic});
    }

    template <auto Member>
    Describer& Method(std::string_view name) {
        const auto call = [](void* self) { (static_cast<T*>(self)->*Member)(); };
        return Add({.name = name, .kind = MemberKind::Method, .call = call});
    }

    void End() {}

private:
    Describer& Add(const MemberInfo& member) {
        _type.members.push_back(member);
        return *this;
    }

    TypeInfo& _type;
};

/// A step that nobody overrides is still a member of `Component`; an override is of another type, or out of reach.
template <class Method>
concept DefaultStep = std::same_as<Method, void (Component::*)()>;

template <class T>
void FindSteps(TypeInfo& type) {
    type.steps[size_t(Step::FixedUpdate)] = !requires { requires DefaultStep<decltype(&T::FixedUpdate)>; };
    type.steps[size_t(Step::Update)] = !requires { requires DefaultStep<decltype(&T::Update)>; };
    type.steps[size_t(Step::LateUpdate)] = !requires { requires DefaultStep<decltype(&T::LateUpdate)>; };
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo type{.name = T::TypeName, .nativeType = &typeid(T)};
    using Base = typename T::Base;
    if constexpr (!std::is_void_v<Base>) {
        type.base = &TypeOf<typename Base::Self>();
        type.toBase = [](void* self) -> void* { return static_cast<typename Base::Self*>(static_cast<T*>(self)); };
    }
    if constexpr (std::derived_from<T, Referable>) {
        if constexpr (std::default_initializable<T>) type.create = []() -> Referable* { return new T(); };
        type.fromReferable = [](Referable* self) -> void* { return dynamic_cast<T*>(self); };
    }
    if constexpr (std::derived_from<T, Component>) FindSteps<T>(type);
    Describer<T> describer(type);
    T::Describe(describer);
    return type;
}

}  // namespace Detail

/// The description of `T`; asking for it registers the type and its bases.
template <class T>
const TypeInfo& TypeOf() {
    static_assert(Described<T>, "The class needs a DESCRIBE of its own");
    static const TypeInfo type = Detail::MakeTypeInfo<T>();
    if (!Detail::knownType<T>) {
        Detail::knownType<T> = &type;
        if constexpr (std::derived_from<T, Referable>) Types::Add(type);
    }
    return type;
}

/// Lets assets and queries name these components, assets and systems. Records held by value need no registration.
template <class... T>
void RegisterTypes() {
    (TypeOf<T>(), ...);
}

}  // namespace Engine
