#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct JsonMember;

/// A JSON value whose objects keep their members in the order written. Reading it as another kind than it is gives
/// that kind's empty value.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<JsonMember>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(Array elements);
    Json(Members members);

    /// Comments are allowed, a repeated key is not. On failure `error` says what is wrong, and where.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    /// On one line, without blanks.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return float(AsNumber()); }
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// These first make the value an object, or an array, if it is something else.
    Json& operator[](std::string_view key);
    Members& EditObject();
    Array& EditArray();

    void Erase(std::string_view key);

    /// Lays `patch` over this value: objects merge member by member, a null member removes, all else replaces.
    void Merge(const Json& patch);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

struct JsonMember {
    std::string key;
    Json value;
};

}  // namespace Engine
