// The one file that includes the JSON library, which is slow to compile.
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"

namespace Engine {
namespace {

/// Deeper nesting than this would only serve to overflow the stack of whatever walks the tree.
constexpr size_t DeepestNesting = 100;

// Builds a `Json` tree from the parser's events. Containers still open wait by value in `_open`,
// innermost last, and each moves into its parent only when it closes. For {"a":[1]} the object
// opens, "a" is added with a null, the array opens and takes 1, and on closing it replaces that
// null.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // 9223372036854775807 still fits a signed integer; one more becomes a double, which may
        // lose its last digits.
        return value <= uint64_t{std::numeric_limits<int64_t>::max()} ? Put(int64_t(value)) : Put(double(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Members()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Returning false ends the parse. The name must be added here, before its value arrives,
        // since `Put` fills the last member.
        if (_open.back().Find(name)) return Fail("the key \"" + name + "\" is repeated");
        _open.back().EditObject().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        const std::string message = exception.what();
        return Fail(message.substr(message.find("] ") + 2));
    }

private:
    bool Put(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().EditArray().push_back(std::move(value));
        } else {
            _open.back().EditObject().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        _open.push_back(std::move(container));
        // The new container is already counted here, so 100 levels pass and the 101st fails.
        return _open.size() <= DeepestNesting || Fail("it is nested too deeply");
    }

    bool Close() {
        // It must leave the stack before `Put`, which would otherwise add it to itself and not to
        // its parent.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    std::vector<Json> _open;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    constexpr bool Strict = true;
    constexpr bool IgnoreComments = true;

    JsonBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, Strict, IgnoreComments)) {
        return std::move(builder.result);
    }
    if (error) *error = builder.error;
    return std::nullopt;
}

}  // namespace Engine
