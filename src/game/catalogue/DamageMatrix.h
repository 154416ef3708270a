#pragma once

#include <unordered_map>

#include "game/catalogue/EntitiesRegistryData.h"

namespace Brackwater {

class EntityData;

/// How hard an attacker hits a target: by their unit types, times by their universal keys.
class DamageMatrix {
public:
    struct Party {
        UnitType type = UnitType::Default;
        const EntityData* entity = nullptr;
    };

    DamageMatrix() = default;
    explicit DamageMatrix(const EntitiesRegistryData& data);

    /// 1 where no rule applies, and `ImmuneMultiplier` where either rule says so.
    float Multiplier(Party attacker, Party target) const;

private:
    template <class Key>
    using Table = std::unordered_map<Key, std::unordered_map<Key, float>>;

    Table<UnitType> _byType;
    Table<Symbol> _byKey;
};

}  // namespace Brackwater
