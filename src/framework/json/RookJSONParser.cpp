#include <charconv>

#include "framework/json/RookJSON.h"
#include "framework/json/RookJSONBinary.h"
#include "framework/utils/TextForms.h"

namespace Rookery::inline JsonTree {
namespace {

constexpr unsigned HighSurrogates = 0xD800;
constexpr unsigned LowSurrogates = 0xDC00;
constexpr unsigned SurrogateCount = 0x400;

[[noreturn]] void Fail(std::string_view reason) {
    throw RookJSONError(fmt::format("RookJSON Parse: {}", reason));
}

std::string Utf8(unsigned code) {
    const auto tail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3F)); };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xC0 | code >> 6), tail(0)};
    if (code < 0x10000) return {static_cast<char>(0xE0 | code >> 12), tail(6), tail(0)};
    return {static_cast<char>(0xF0 | code >> 18), tail(12), tail(6), tail(0)};
}

/// Reads JSON text in one pass, with a stack of the open containers.
class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    RookJSONPtr Run() {
        while (!_rest.empty()) {
            const char c = Take(1)[0];
            if (c == '\\') {
                Append(ReadEscape());
            } else if (c == '"') {
                _isQuoted = !_isQuoted;
                Append("");
            } else if (_isQuoted) {
                Append({&c, 1});
            } else {
                ReadBare(c);
            }
        }
        if (_isQuoted) Fail("Quotation marks seems to be missed up.");
        if (!_open.empty()) Fail("Unexpected end of text.");
        return std::move(_root);
    }

private:
    void ReadBare(char c) {
        switch (c) {
            case '{': return Open(std::make_unique<RookJSONObject>());
            case '[': return Open(std::make_unique<RookJSONArray>());
            case '}':
            case ']': return Close();
            case ':': _key = Trim(std::exchange(_token, {}).value_or("")); return;
            case ',': return AddLeaf();
            default:
                if (!std::isspace(static_cast<unsigned char>(c))) Append({&c, 1});
        }
    }

    void Open(RookJSONPtr container) {
        if (_open.size() == MaxNesting) Fail("Nested too deeply.");
        RookJSONItem* opened = container.get();
        if (_open.empty()) {
            _root = std::move(container);
        } else {
            _open.back()->Add(_key, std::move(container));
        }
        _open.push_back(opened);
        _key.clear();
        _token.reset();
    }

    void Close() {
        if (_open.empty()) Fail("To many closing brackets.");
        AddLeaf();
        _open.pop_back();
    }

    void AddLeaf() {
        if (_token && !_open.empty()) _open.back()->Add(_key, std::make_unique<RookJSONData>(*_token));
        _key.clear();
        _token.reset();
    }

    void Append(std::string_view text) {
        if (!_token) _token.emplace();
        *_token += text;
    }

    std::string ReadEscape() {
        switch (const char c = Take(1)[0]) {
            case 't': return "\t";
            case 'r': return "\r";
            case 'n': return "\n";
            case 'b': return "\b";
            case 'f': return "\f";
            case 'u': return Utf8(ReadCodePoint());
            default: return {c};
        }
    }

    unsigned ReadCodePoint() {
        const unsigned code = ReadHex();
        if (code < HighSurrogates || code >= LowSurrogates + SurrogateCount) return code;
        if (code >= LowSurrogates || Take(2) != "\\u") Fail("Bad escape.");
        const unsigned low = ReadHex() - LowSurrogates;
        if (low >= SurrogateCount) Fail("Bad escape.");
        return 0x10000 + (code - HighSurrogates) * SurrogateCount + low;
    }

    unsigned ReadHex() {
        const std::string_view digits = Take(4);
        const char* end = digits.data() + digits.size();
        unsigned code = 0;
        if (std::from_chars(digits.data(), end, code, 16).ptr != end) Fail("Bad escape.");
        return code;
    }

    std::string_view Take(std::size_t count) {
        if (_rest.size() < count) Fail("Unexpected end of text.");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::string_view _rest;
    RookJSONPtr _root;
    std::vector<RookJSONItem*> _open;
    std::string _key;
    std::optional<std::string> _token;  // none until a value begins, since "" is a value
    bool _isQuoted = false;
};

}  // namespace

RookJSONPtr RookJSON::Parse(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace Rookery::inline JsonTree
