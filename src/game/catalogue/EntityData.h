#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/catalogue/Owner.h"

namespace Brackwater {

enum class EntityKind { Unit, Card, MergedCard };
DESCRIBE_ENUM(EntityKind, Unit, Card, MergedCard)

/// The identity of a card or a unit: in the catalogue, the inventory, stored keys and analytics.
class EntityData : public Component {
public:
    Symbol universalKey;
    EntityKind entityKind = EntityKind::Unit;
    Owner owner = Owner::None;

    const std::string& UniversalKey() const { return universalKey.Text(); }

    /// A stored-settings key: those of prefix, kind, owner, universal key and suffix that are asked for, joined by "_".
    std::string GetKey(bool withKind, bool withOwner, std::string_view prefix = {}, std::string_view suffix = {}) const;

    static constexpr std::array<EntityKind, 3> GetKinds() {
        return {EntityKind::Unit, EntityKind::Card, EntityKind::MergedCard};
    }

    DESCRIBE(EntityData, Component, FIELDS(universalKey, entityKind, owner))
};

}  // namespace Brackwater
