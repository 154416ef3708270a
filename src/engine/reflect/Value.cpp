/*
 * Walks described values at run time through views made of a type, an address and, for held
 * copies, shared storage. At splits a path into steps and hands them to Member and Element, each
 * of which gives a new view. AsRecord is where records and references meet: it turns either into a
 * description and an address, on which the member functions and the end of ToText rely.
 */
#include "engine/reflect/Value.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/reflect/ValueTypeOf.h"

namespace Engine {
namespace {

// A member with an address gives a live view into the object, one with only a reader gives what
// that returns, and a method gives an empty view.
Value ReadMember(const MemberInfo& member, void* self) {
    if (member.address) return {member.type(), member.address(self)};
    return member.read ? member.read(self) : Value();
}

std::string EnumToText(const ValueType& type, const void* value) {
    const int number = type.getEnum(value);
    const auto named = std::ranges::find(type.enumerators, number, &Enumerator::value);
    return named != type.enumerators.end() ? std::string(named->name) : std::to_string(number);
}

template <int Length>
std::string VectorToText(const glm::vec<Length, float>& vector) {
    return fmt::format("({})", fmt::join(&vector.x, &vector.x + Length, ", "));
}

}  // namespace

// The pointer arrives without its type, so RefBase must lie at the very start of every Ref<T>.
Referable* Detail::TargetOfRef(const void* ref) {
    return static_cast<const RefBase*>(ref)->GetHandle().Get();
}

Value Value::OfObject(Referable* object) {
    return Holding(Ref<Referable>(object));
}

Referable* Value::Target() const {
    return _data && _type->target ? _type->target(_data) : nullptr;
}

bool Value::SetTarget(Referable* object) const {
    // Raw pointers have no targetType, so they can be followed but not set.
    if (!_data || !_type->targetType) return false;

    auto& ref = *static_cast<RefBase*>(_data);
    if (!object) {
        ref.Reset();
        return true;
    }
    // The slot stays null until the target type's description has been built; until then any
    // object but null is refused. A refusal leaves the reference as it was.
    const TypeInfo* type = *_type->targetType;
    void* address = type && type->fromReferable ? type->fromReferable(object) : nullptr;
    if (address) ref.Bind(*object, address);
    return address != nullptr;
}

std::pair<const TypeInfo*, void*> Value::AsRecord() const {
    // The cast to void* gives the start of the whole object, which is the address that the
    // description of its dynamic type expects; the Referable part may lie elsewhere in it.
    if (Referable* target = Target()) return {Types::Of(*target), dynamic_cast<void*>(target)};
    return {_data && _type->record ? &_type->record() : nullptr, _data};
}

Value Value::Member(std::string_view name) const {
    if (!_data) return {};
    if (Kind() == ValueKind::Optional) return Element(0).Member(name);
    if (Kind() == ValueKind::Map) {
        for (size_t i = 0; i < Size(); ++i) {
            if (_type->keyAt(_data, i) == name) return Element(i);
        }
        return {};
    }

    // FindMember moves self to the base that owns the member, so ReadMember must get this changed
    // pointer.
    auto [type, self] = AsRecord();
    const MemberInfo* member = type ? type->FindMember(name, self) : nullptr;
    Value found = member ? ReadMember(*member, self) : Value();
    // A field inside a held copy has no storage of its own; sharing this one keeps the copy alive
    // as long as the field's view.
    if (!found._storage) found._storage = _storage;
    return found;
}

void Value::ForEachMember(MemberKind kind, const std::function<void(const MemberInfo&, const Value&)>& visit) const {
    const auto [type, address] = AsRecord();
    if (!type) return;
    type->ForEachMember(address, [&](const MemberInfo& member, void* self) {
        if (member.kind == kind) visit(member, ReadMember(member, self));
    });
}

size_t Value::Size() const {
    return _data && _type->size ? _type->size(_data) : 0;
}

Value Value::Element(size_t index) const {
    // Size is 0 for an empty view and for kinds without elements, so this one check also keeps the
    // null operations from being called.
    return index < Size() ? Value(_type->elementType(), _type->element(_data, index), _storage) : Value();
}

Value Value::At(std::string_view path) const {
    if (path.starts_with('.')) path.remove_prefix(1);
    if (path.empty() || !_data) return *this;

    // For "Units[0].CurrentHP", Member takes "Units" and leaves "[0].CurrentHP". Here the number
    // ends at "]", Element(0) is taken, and ".CurrentHP" goes on, losing its dot in the next call.
    // A missing number or bracket gives an empty view.
    if (path.starts_with('[')) {
        size_t index = 0;
        const auto [end, error] = std::from_chars(path.data() + 1, path.data() + path.size(), index);
        path.remove_prefix(end - path.data());
        return error == std::errc() && path.starts_with(']') ? Element(index).At(path.substr(1)) : Value();
    }
    const std::string_view name = path.substr(0, path.find_first_of(".["));
    return Member(name).At(path.substr(name.size()));
}

std::string Value::ToText() const {
    if (!_data) return "null";
    // As gives null on any other type, so each dereference relies on PlainKind giving that kind to
    // exactly one C++ type.
    switch (Kind()) {
        case ValueKind::Bool: return *As<bool>() ? "true" : "false";
        case ValueKind::Int: return fmt::to_string(*As<int>());
        case ValueKind::Long: return fmt::to_string(*As<int64_t>());
        case ValueKind::Float: return fmt::to_string(*As<float>());
        case ValueKind::Double: return fmt::to_string(*As<double>());
        case ValueKind::Text: return *As<std::string>();
        case ValueKind::Symbol: return As<Symbol>()->Text();
        case ValueKind::Vec2: return VectorToText(*As<Vec2>());
        case ValueKind::Vec3: return VectorToText(*As<Vec3>());
        case ValueKind::Vec4: return VectorToText(*As<Vec4>());
        case ValueKind::Quat: return VectorToText(ToEuler(*As<Quat>()));
        case ValueKind::Color: return As<Color>()->ToText();
        case ValueKind::Enum: return EnumToText(*_type, _data);
        case ValueKind::Optional: return Element(0).ToText();
        case ValueKind::List:
        case ValueKind::Map: {
            std::vector<std::string> texts;
            for (size_t i = 0; i < Size(); ++i) texts.push_back(Element(i).ToText());
            return fmt::format("[{}]", fmt::join(texts, ", "));
        }
        case ValueKind::Ref:
            // A set reference leaves the switch and shows the name of its target's dynamic type,
            // or "?" if that is not registered.
            if (!Target()) return "null";
            [[fallthrough]];
        case ValueKind::Record:
        case ValueKind::Custom: break;
    }
    const TypeInfo* type = AsRecord().first;
    return type ? std::string(type->name) : "?";
}

}  // namespace Engine
