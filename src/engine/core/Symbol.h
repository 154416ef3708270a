#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// An interned text: made once, then compared and hashed as a pointer. It stays valid for the whole process, so a
/// symbol can be a static constant.
class Symbol {
public:
    Symbol() = default;
    explicit Symbol(std::string_view text);

    const std::string& Text() const;
    bool IsEmpty() const { return _text == nullptr; }
    bool operator==(const Symbol&) const = default;

private:
    friend struct std::hash<Symbol>;

    const std::string* _text = nullptr;
};

}  // namespace Engine

template <>
struct std::hash<Engine::Symbol> {
    size_t operator()(Engine::Symbol symbol) const { return std::hash<const void*>()(symbol._text); }
};
