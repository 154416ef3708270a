/*
 * Implements the JSON value over a std::variant. The const readers go through OrEmpty and leave
 * the value alone, while operator[], EditObject, EditArray and Merge turn it into the kind they
 * need and drop what it held before. Members sit in a plain list that is searched from the front,
 * which keeps their order.
 */
#include "engine/assets/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

// The empty value is static, so the reference returned stays valid and callers can loop over a
// value of the wrong kind without a check.
template <class T, class Variant>
const T& OrEmpty(const Variant& value) {
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        const bool isControl = static_cast<unsigned char>(c) < ' ';
        quoted += isControl ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Members members) : _value(std::move(members)) {}

std::string Json::Dump() const {
    if (IsBool()) return AsBool() ? "true" : "false";
    if (IsInteger()) return fmt::to_string(AsInteger());
    // Infinity and NaN have no form in JSON and fall through to "null".
    if (IsNumber() && std::isfinite(AsNumber())) return fmt::to_string(AsNumber());
    if (IsText()) return Quoted(AsText());
    if (!IsArray() && !IsObject()) return "null";

    std::vector<std::string> items;
    // A value is never both a list and an object, so at most one of these loops adds items.
    for (const Json& element : AsArray()) items.push_back(element.Dump());
    for (const auto& [key, value] : AsObject()) items.push_back(Quoted(key) + ":" + value.Dump());
    return fmt::format("{}{}{}", IsArray() ? '[' : '{', fmt::join(items, ","), IsArray() ? ']' : '}');
}

bool Json::AsBool() const {
    return OrEmpty<bool>(_value);
}

int64_t Json::AsInteger() const {
    return OrEmpty<int64_t>(_value);
}

double Json::AsNumber() const {
    return IsInteger() ? double(AsInteger()) : OrEmpty<double>(_value);
}

const std::string& Json::AsText() const {
    return OrEmpty<std::string>(_value);
}

const Json::Array& Json::AsArray() const {
    return OrEmpty<Array>(_value);
}

const Json::Members& Json::AsObject() const {
    return OrEmpty<Members>(_value);
}

const Json* Json::Find(std::string_view key) const {
    const auto member = std::ranges::find(AsObject(), key, &JsonMember::key);
    return member != AsObject().end() ? &member->value : nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::operator[](std::string_view key) {
    if (Json* value = Find(key)) return *value;
    // Adding a member can move the others, so earlier pointers and references into this object may
    // no longer hold.
    EditObject().push_back({std::string(key), {}});
    return EditObject().back().value;
}

Json::Members& Json::EditObject() {
    return IsObject() ? std::get<Members>(_value) : _value.emplace<Members>();
}

Json::Array& Json::EditArray() {
    return IsArray() ? std::get<Array>(_value) : _value.emplace<Array>();
}

void Json::Erase(std::string_view key) {
    if (IsObject()) std::erase_if(EditObject(), [&](const JsonMember& member) { return member.key == key; });
}

void Json::Merge(const Json& patch) {
    if (!patch.IsObject()) {
        *this = patch;
        return;
    }
    EditObject();
    for (const auto& [key, value] : patch.AsObject()) {
        // Nulls vanish at every depth, even under a new key: {"a":{"b":null}} merged into {} gives
        // {"a":{}}.
        if (value.IsNull()) {
            Erase(key);
        } else {
            (*this)[key].Merge(value);
        }
    }
}

}  // namespace Engine
