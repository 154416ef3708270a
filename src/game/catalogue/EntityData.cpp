/*
 * Builds the text keys under which facts about an entity are stored.
 */
#include "game/catalogue/EntityData.h"

namespace Brackwater {

// The order of the parts is fixed: prefix `seen`, a player's card `knight` and both flags give
// `seen_Card_Player_knight`.
std::string EntityData::GetKey(bool withKind, bool withOwner, std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string_view> parts;
    if (!prefix.empty()) parts.push_back(prefix);
    if (withKind) parts.push_back(EnumName(entityKind));
    if (withOwner) parts.push_back(EnumName(owner));
    parts.push_back(UniversalKey());
    if (!suffix.empty()) parts.push_back(suffix);
    return fmt::format("{}", fmt::join(parts, "_"));
}

}  // namespace Brackwater
