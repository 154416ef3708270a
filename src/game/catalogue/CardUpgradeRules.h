#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// What the upgrades of one card cost and give. Each "per level" number is a share of its base value.
struct CardUpgradeRules {
    std::string universalKey;
    int maxLevel = 10;
    int price = 100;
    float pricePerLevel = 0;
    int duplicatesCost = 0;
    float duplicatesCostPerLevel = 0;
    float damageMultiplier = 1;
    float damageMultiplierPerLevel = 0;
    float healthMultiplier = 1;
    float healthMultiplierPerLevel = 0;
    float moveSpeedMultiplier = 1;
    float moveSpeedMultiplierPerLevel = 0;
    float attackSpeedMultiplier = 1;
    float attackSpeedMultiplierPerLevel = 0;
    float quantityMultiplier = 1;
    float quantityMultiplierPerLevel = 0;
    float radiusMultiplier = 1;
    float radiusMultiplierPerLevel = 0;
    float affectedUnitsMultiplier = 1;
    float affectedUnitsMultiplierPerLevel = 0;
    float meleeAttackRangeMultiplier = 1;
    float meleeAttackRangeMultiplierPerLevel = 0;
    float bowAttackRangeMultiplier = 1;
    float bowAttackRangeMultiplierPerLevel = 0;

    /// Level 0 gives the base value.
    static float GetParameter(float baseParameter, float parameterPerLevel, int level);

    /// What it costs to reach that level, with the remote multipliers. Level 1 costs the base value.
    int GetPriceForLevel(int level) const;
    int GetDuplicatesCostForLevel(int level) const;

    DESCRIBE(CardUpgradeRules, void,
             FIELDS(universalKey, maxLevel, price, pricePerLevel, duplicatesCost, duplicatesCostPerLevel,
                    damageMultiplier, damageMultiplierPerLevel, healthMultiplier, healthMultiplierPerLevel,
                    moveSpeedMultiplier, moveSpeedMultiplierPerLevel, attackSpeedMultiplier,
                    attackSpeedMultiplierPerLevel, quantityMultiplier, quantityMultiplierPerLevel, radiusMultiplier,
                    radiusMultiplierPerLevel, affectedUnitsMultiplier, affectedUnitsMultiplierPerLevel,
                    meleeAttackRangeMultiplier, meleeAttackRangeMultiplierPerLevel, bowAttackRangeMultiplier,
                    bowAttackRangeMultiplierPerLevel))
};

}  // namespace Brackwater
