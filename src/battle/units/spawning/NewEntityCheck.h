#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class EntityData;

/// Marks a unit or a card whose first appearance is rewarded.
class NewEntityCheck : public Component {
public:
    bool performCheck = true;

    /// Marks the entity (this object's, unless one is given) as seen. True when it had been seen before.
    bool CheckEntity(std::string_view prefix, std::string_view suffix) const;
    static bool CheckEntity(const EntityData& entity, std::string_view prefix, std::string_view suffix);

    DESCRIBE(NewEntityCheck, Component, FIELDS(performCheck))
};

/// Floats the text of that term over the point, and grants the battle-pass experience for something new.
void RewardDiscovery(std::string_view term, Vec3 worldPosition);

}  // namespace Brackwater
