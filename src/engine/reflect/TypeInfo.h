#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Enum.h"

namespace Engine {

class Json;
class Referable;
class Value;
struct TypeInfo;

enum class ValueKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    Text,
    Symbol,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Enum,
    Ref,       // Ref<T>, or a raw pointer that a property gives
    List,      // std::vector
    Map,       // std::map from std::string
    Optional,  // std::optional
    Record,    // a described type held by value
    Custom,    // a type with `static std::optional<T> FromJson(const Json&)`
};

/// How to work on a C++ type without knowing it. Each kind fills only the operations that it has.
struct ValueType {
    ValueKind kind;
    void (*assign)(void* to, const void* from) = nullptr;

    /// Custom types. A record may have it too, as a short form for what is not written as a JSON object.
    bool (*fromJson)(void* value, const Json& json) = nullptr;

    std::span<const Enumerator> enumerators;
    int (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, int number) = nullptr;

    Referable* (*target)(const void* value) = nullptr;

    /// Where the description of a `Ref`'s target type stands once it is known. The address identifies that type.
    const TypeInfo* const* targetType = nullptr;

    /// Lists, maps and optionals.
    const ValueType& (*elementType)() = nullptr;
    size_t (*size)(const void* value) = nullptr;
    void* (*element)(void* value, size_t index) = nullptr;
    void (*clear)(void* value) = nullptr;

    /// Adds a default element and gives it; only a map reads the key.
    void* (*append)(void* value, std::string_view key) = nullptr;
    std::string_view (*keyAt)(const void* value, size_t index) = nullptr;

    const TypeInfo& (*record)() = nullptr;
};

enum class MemberKind {
    Field,     // loaded from assets, copied with its object, saved
    Property,  // only read
    Injected,  // a `Ref` that a service container fills
    Method,    // called by name
};

struct MemberInfo {
    std::string_view name;
    MemberKind kind;

    /// The key that `KEYED` or `INJECT_KEYED` gave; empty otherwise.
    std::string_view key;

    /// Fields and injected members.
    const ValueType& (*type)() = nullptr;
    void* (*address)(void* self) = nullptr;

    Value (*read)(void* self) = nullptr;
    void (*call)(void* self) = nullptr;

    /// A property that needs no `self`.
    bool isStatic = false;
};

/// The steps of a frame that a component can take part in.
enum class Step { FixedUpdate, Update, LateUpdate };
inline constexpr size_t StepCount = 3;

/// A described class.
struct TypeInfo {
    std::string_view name;
    const std::type_info* nativeType = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;

    /// Its own, in the order of their description; those of the bases are not repeated.
    std::vector<MemberInfo> members;

    /// For kinds of `Referable`. `create` is null for a type that is abstract or has no public default constructor.
    Referable* (*create)() = nullptr;
    void* (*fromReferable)(Referable* self) = nullptr;

    std::bitset<StepCount> steps;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }

    /// Calls `visit(member, self)` for every member, those of the bases first.
    template <class F>
    void ForEachMember(void* self, F&& visit) const {
        if (base) base->ForEachMember(toBase(self), visit);
        for (const MemberInfo& member : members) visit(member, self);
    }

    /// Searches the bases too, and moves `self` to the class that has the member.
    const MemberInfo* FindMember(std::string_view memberName, void*& self) const;
};

/// The described types that assets and queries can name. Registration holds for the whole process.
namespace Types {

void Add(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);

/// The description of the object's dynamic type.
const TypeInfo* Of(const Referable& object);

}  // namespace Types
}  // namespace Engine
