#include "engine/core/Symbol.h"

#include <set>

namespace Engine {

Symbol::Symbol(std::string_view text) {
    if (text.empty()) return;

    // Never destroyed, so that static symbols outlive every other static.
    static auto& texts = *new std::set<std::string, std::less<>>();
    const auto known = texts.find(text);
    _text = &*(known != texts.end() ? known : texts.emplace(text).first);
}

const std::string& Symbol::Text() const {
    static const std::string empty;
    return _text ? *_text : empty;
}

}  // namespace Engine
