#pragma once

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"
#include "game/catalogue/UnitType.h"

namespace Brackwater {

/// The classes of target that one class of attacker prefers, best first. `Default` stands for any.
struct AttackPriority {
    UnitType attackerType = UnitType::Default;
    bool hasPriority = false;  // off: simply the nearest
    std::vector<UnitType> targetsPriority;

    DESCRIBE(AttackPriority, void, FIELDS(attackerType, hasPriority, targetsPriority))
};

/// Who goes for whom.
class UnitsAttackMatrix : public Asset {
public:
    std::vector<AttackPriority> attackPriorities;

    const AttackPriority* GetAttackPriority(UnitType attackerType) const {
        const auto row = std::ranges::find(attackPriorities, attackerType, &AttackPriority::attackerType);
        return row == attackPriorities.end() ? nullptr : &*row;
    }

    DESCRIBE(UnitsAttackMatrix, Asset, FIELDS(attackPriorities))
};

}  // namespace Brackwater
