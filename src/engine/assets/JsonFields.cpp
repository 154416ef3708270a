/*
 * Carries data between JSON and described C++ values. JsonReader::Read chooses by the kind of the
 * value: plain kinds go to ReadPlain, while records, lists, maps and optionals come back to Read
 * for what they hold. ReadAt keeps the way to the current value in _field, and Fail hands it to
 * the report. A failure makes the result false, but the remaining fields and elements are still
 * read. ToJson goes the other way and writes references and custom values as null.
 */
#include "engine/assets/JsonFields.h"

#include <limits>

#include <fmt/format.h>

namespace Engine {
namespace {

// Compares as double, before any narrowing: 1e39 is a number but lies beyond the largest float,
// about 3.4e38, and is refused.
bool FitsFloat(const Json& json) {
    return json.IsNumber() && std::abs(json.AsNumber()) <= std::numeric_limits<float>::max();
}

// Refuses 3000000000, which is over the int limit of 2147483647, and any number held as a double,
// even a whole one.
bool FitsInt(const Json& json) {
    return json.IsInteger() && std::in_range<int>(json.AsInteger());
}

// The caller works out `read` even when `isValid` is false, which relies on Json giving an empty
// value for another kind. The target then keeps its old value.
template <class T>
bool SetIf(bool isValid, const Value& value, T read) {
    if (isValid) *value.As<T>() = std::move(read);
    return isValid;
}

template <int Length>
bool ReadVector(const Json& json, glm::vec<Length, float>& vector) {
    const Json::Array& numbers = json.AsArray();
    // A single number fills every axis, so 2 is read as (2, 2, 2).
    if (FitsFloat(json)) {
        vector = glm::vec<Length, float>(json.AsFloat());
        return true;
    }
    // All elements are checked before the first is stored, so a bad list leaves the vector
    // unchanged.
    if (numbers.size() != Length || !std::ranges::all_of(numbers, FitsFloat)) return false;
    for (int axis = 0; axis < Length; ++axis) vector[axis] = numbers[axis].AsFloat();
    return true;
}

/// Null when the value was read; else what it should have been.
const char* ReadPlain(const Json& json, const Value& value) {
    const auto unless = [](bool wasRead, const char* expected) { return wasRead ? nullptr : expected; };
    switch (value.Kind()) {
        case ValueKind::Bool: return unless(SetIf(json.IsBool(), value, json.AsBool()), "true or false");
        case ValueKind::Int: return unless(SetIf(FitsInt(json), value, int(json.AsInteger())), "a whole number");
        case ValueKind::Long: return unless(SetIf(json.IsInteger(), value, json.AsInteger()), "a whole number");
        // FitsFloat stands before the && so that AsFloat narrows only a number that a float can
        // hold.
        case ValueKind::Float: return unless(FitsFloat(json) && SetIf(true, value, json.AsFloat()), "a number");
        case ValueKind::Double: return unless(SetIf(json.IsNumber(), value, json.AsNumber()), "a number");
        case ValueKind::Text: return unless(SetIf(json.IsText(), value, json.AsText()), "a text");
        case ValueKind::Symbol: return unless(SetIf(json.IsText(), value, Symbol(json.AsText())), "a text");
        case ValueKind::Vec2: return unless(ReadVector(json, *value.As<Vec2>()), "[x, y]");
        case ValueKind::Vec3: return unless(ReadVector(json, *value.As<Vec3>()), "[x, y, z]");
        case ValueKind::Vec4: return unless(ReadVector(json, *value.As<Vec4>()), "four numbers");
        case ValueKind::Quat: {
            // The angles go to a local first, so the rotation keeps its value when they cannot be
            // read.
            Vec3 degrees;
            return unless(ReadVector(json, degrees) && SetIf(true, value, Euler(degrees)), "[x, y, z] in degrees");
        }
        case ValueKind::Color: {
            const auto color = Color::Parse(json.AsText());
            return unless(SetIf(color.has_value(), value, color.value_or(Color())), "a colour like \"#2F8BFF\"");
        }
        // Other kinds depend on the type's own fromJson. A record gets here only when the JSON is
        // not an object.
        default: return unless(value.Type().fromJson && value.Type().fromJson(value.Data(), json), "another form");
    }
}

std::string Mismatch(std::string_view expected, const Json& found) {
    constexpr size_t LongestQuote = 60;
    return fmt::format("expected {}, found {}", expected, found.Dump().substr(0, LongestQuote));
}

template <int Length>
Json VectorToJson(const glm::vec<Length, float>& vector) {
    Json::Array numbers;
    // Each axis goes through ToJson, and so gets the short form of a float.
    for (int axis = 0; axis < Length; ++axis) numbers.push_back(ToJson(Value::Of(vector[axis])));
    return numbers;
}

}  // namespace

bool JsonReader::Read(const Json& json, const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Enum: return ReadEnum(json, value);
        case ValueKind::Ref: return ReadRef(json, value);
        case ValueKind::List:
        case ValueKind::Map:
        case ValueKind::Optional: return ReadElements(json, value);
        // An object is read field by field, even if the type has a fromJson; that one takes the
        // other forms, such as a text. Without it, ReadRecord reports the mismatch.
        case ValueKind::Record:
            if (json.IsObject() || !value.Type().fromJson) return ReadRecord(json, value.Type().record(), value.Data());
            break;
        default: break;
    }
    const char* expected = ReadPlain(json, value);
    return !expected || Fail(Mismatch(expected, json));
}

bool JsonReader::ReadFields(const Json& json, Referable& object) {
    const TypeInfo* type = Types::Of(object);
    // The cast to void* gives the start of the whole object, wherever its Referable part lies,
    // because the fields are addressed from there.
    return type ? ReadRecord(json, *type, dynamic_cast<void*>(&object)) : Fail("its type is not registered");
}

bool JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* self) {
    if (!json.IsObject()) return Fail(Mismatch(fmt::format("the fields of {}", type.name), json));

    // Gathered with &=, which does not cut short, so that one pass reports every bad field. Fields
    // that the JSON does not name keep their values.
    bool isSound = true;
    for (const auto& [key, written] : json.AsObject()) {
        void* owner = self;
        const MemberInfo* member = type.FindMember(key, owner);
        // A member of another kind, such as a property, cannot be set from JSON and is reported
        // like an unknown name.
        if (member && member->kind == MemberKind::Field) {
            isSound &= ReadAt(key, written, {member->type(), member->address(owner)});
        } else {
            isSound &= Fail(fmt::format("{} has no field '{}'", type.name, key));
        }
    }
    return isSound;
}

bool JsonReader::ReadElements(const Json& json, const Value& value) {
    const ValueType& type = value.Type();
    if (type.kind == ValueKind::List && !json.IsArray()) return Fail(Mismatch("a list", json));
    if (type.kind == ValueKind::Map && !json.IsObject()) return Fail(Mismatch("an object", json));

    // Comes after the checks on the kind, so a wrong kind leaves the old contents, while a right
    // one replaces them instead of adding to them.
    type.clear(value.Data());
    // Each element is read before the next is appended, so its address is not needed once the
    // container grows.
    const auto append = [&](std::string_view key) { return Value(type.elementType(), type.append(value.Data(), key)); };
    if (type.kind == ValueKind::Optional) return json.IsNull() || Read(json, append({}));

    bool isSound = true;
    for (size_t i = 0; i < json.AsArray().size(); ++i) {
        const std::string step = fmt::format("[{}]", i);
        // A reference is read into a local and appended only on success: if the second of three
        // names nothing, the list ends up with two. Elements of other types are appended first and
        // stay in the list even if reading them fails.
        if (type.elementType().kind != ValueKind::Ref) {
            isSound &= ReadAt(step, json.AsArray()[i], append({}));
        } else if (RefBase ref; ReadAt(step, json.AsArray()[i], {type.elementType(), &ref})) {
            *static_cast<RefBase*>(append({}).Data()) = ref;
        } else {
            isSound = false;  // and left out, since whoever walks the list follows its references
        }
    }
    // Does nothing for a list, whose AsObject is empty, just as the loop above does nothing for a
    // map.
    for (const auto& [key, written] : json.AsObject()) isSound &= ReadAt(key, written, append(key));
    return isSound;
}

bool JsonReader::ReadEnum(const Json& json, const Value& value) {
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : value.Type().enumerators) {
        // A text must equal the name of an enumerator; otherwise only a whole number with its
        // value will do.
        if (json.IsText() ? json.AsText() == enumerator.name : FitsInt(json) && json.AsInteger() == enumerator.value) {
            value.Type().setEnum(value.Data(), enumerator.value);
            return true;
        }
        names.push_back(enumerator.name);
    }
    // The doubled braces print as single ones, giving "one of {A, B}".
    return Fail(Mismatch(fmt::format("one of {{{}}}", fmt::join(names, ", ")), json));
}

bool JsonReader::ReadRef(const Json& json, const Value& value) {
    if (json.IsNull()) return value.SetTarget(nullptr);

    const TypeInfo* type = *value.Type().targetType;
    // A reader made without a resolve callback can still clear a reference with null, but not set
    // one.
    if (!_resolve || !type) return Fail(_resolve ? "the type it refers to is not registered" : "it cannot be set here");

    std::string problem;
    Referable* target = _resolve(json, *type, problem);
    if (!target) return Fail(problem);
    return value.SetTarget(target) || Fail(Mismatch(type->name, json));
}

bool JsonReader::ReadAt(std::string_view step, const Json& json, const Value& value) {
    // The old length is enough to undo the step afterwards. "states", "[2]" and "speed" build up
    // "states[2].speed": an index takes no dot before it.
    const size_t length = _field.size();
    if (length > 0 && !step.starts_with('[')) _field += '.';
    _field += step;
    const bool isSound = Read(json, value);
    _field.resize(length);
    return isSound;
}

bool JsonReader::Fail(const std::string& problem) {
    if (_report) _report(_field, problem);
    return false;
}

Json ToJson(const Value& value) {
    if (!value) return {};

    Json json;
    switch (value.Kind()) {
        case ValueKind::Bool: return *value.As<bool>();
        case ValueKind::Int: return *value.As<int>();
        case ValueKind::Long: return *value.As<int64_t>();
        case ValueKind::Double: return *value.As<double>();
        // By way of its shortest text, so that 0.1f is written as 0.1.
        case ValueKind::Float: return Json::Parse(value.ToText()).value_or(Json());
        case ValueKind::Vec2: return VectorToJson(*value.As<Vec2>());
        case ValueKind::Vec3: return VectorToJson(*value.As<Vec3>());
        case ValueKind::Vec4: return VectorToJson(*value.As<Vec4>());
        // Written as angles, the form that ReadPlain turns back into a rotation.
        case ValueKind::Quat: return VectorToJson(ToEuler(*value.As<Quat>()));
        case ValueKind::Text:
        case ValueKind::Symbol:
        case ValueKind::Color:
        case ValueKind::Enum: return value.ToText();
        case ValueKind::Optional: return ToJson(value.Element(0));
        case ValueKind::List:
            // Makes the value a list before the loop, so that an empty one is written as [] and
            // not as null. The map and the record do the same for {}.
            json.EditArray();
            for (size_t i = 0; i < value.Size(); ++i) json.EditArray().push_back(ToJson(value.Element(i)));
            break;
        case ValueKind::Map:
            json.EditObject();
            for (size_t i = 0; i < value.Size(); ++i)
                json[value.Type().keyAt(value.Data(), i)] = ToJson(value.Element(i));
            break;
        case ValueKind::Record:
            json.EditObject();
            // Visits fields only, which are also the only members that ReadRecord accepts.
            value.ForEachMember(MemberKind::Field, [&](const MemberInfo& member, const Value& field) {
                json[member.name] = ToJson(field);
            });
            break;
        case ValueKind::Ref:
        case ValueKind::Custom: break;
    }
    return json;
}

}  // namespace Engine
