#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace Engine {

template <class T>
const ValueType& ValueTypeOf();

/// A view of a value of any described type: a number, a list, a record, a reference. An empty view stands for
/// something that is not there, and every step from it gives an empty view again.
class Value {
public:
    Value() = default;
    Value(const ValueType& type, void* data, std::shared_ptr<void> storage = {})
        : _type(&type), _data(data), _storage(std::move(storage)) {}

    template <class T>
    static Value Of(T& value) {
        return {ValueTypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
    }

    /// A view that keeps its own copy of the value.
    template <class T>
    static Value Holding(T value) {
        const auto storage = std::make_shared<T>(std::move(value));
        return {ValueTypeOf<T>(), storage.get(), storage};
    }

    /// A reference to the object, through which the members of its dynamic type are reached.
    static Value OfObject(Referable* object);

    explicit operator bool() const { return _data != nullptr; }
    const ValueType& Type() const { return *_type; }
    ValueKind Kind() const { return _type->kind; }
    void* Data() const { return _data; }

    /// Null unless the value is exactly a `T`.
    template <class T>
    T* As() const {
        return _type == &ValueTypeOf<T>() ? static_cast<T*>(_data) : nullptr;
    }

    /// What a reference points to; null for any other value.
    Referable* Target() const;

    /// Points a `Ref` at the object; false when that is not of the `Ref`'s type.
    bool SetTarget(Referable* object) const;

    /// A field or property of a record or of a reference's target, or an entry of a map.
    Value Member(std::string_view name) const;

    /// Calls `visit` for each member of that kind, of a record or of a reference's target; bases first.
    void ForEachMember(MemberKind kind, const std::function<void(const MemberInfo&, const Value&)>& visit) const;

    /// Lists, maps and optionals; 0 for other values.
    size_t Size() const;
    Value Element(size_t index) const;

    /// Follows a path of members and indices, such as "Units[0].CurrentHP".
    Value At(std::string_view path) const;

    /// For people and scripts: "true", "1.5", an enumerator's name, a text as it stands, "(1, 2, 3)", "null".
    std::string ToText() const;

private:
    /// The described type and address of a record or of a reference's target.
    std::pair<const TypeInfo*, void*> AsRecord() const;

    const ValueType* _type = nullptr;
    void* _data = nullptr;
    std::shared_ptr<void> _storage;
};

}  // namespace Engine
