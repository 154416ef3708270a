/*
 * Prices card upgrades on a straight line from a base value, then applies a remote multiplier.
 */
#include "game/catalogue/CardUpgradeRules.h"

#include "game/remote/RemoteConfigsLoader.h"

namespace Brackwater {

float CardUpgradeRules::GetParameter(float baseParameter, float parameterPerLevel, int level) {
    return baseParameter * parameterPerLevel * float(level) + baseParameter;
}

// A price of 100 with 0.5 per level gives 200 for level 3; a remote multiplier of 1.25 makes it
// 250.
int CardUpgradeRules::GetPriceForLevel(int level) const {
    const float coins = GetParameter(float(price), pricePerLevel, level - 1);
    return TruncateToInt(coins * Remote().CollectionAB.upgradesCostMultiplier);
}

int CardUpgradeRules::GetDuplicatesCostForLevel(int level) const {
    const float duplicates = GetParameter(float(duplicatesCost), duplicatesCostPerLevel, level - 1);
    return TruncateToInt(duplicates * Remote().BoostersAB.upgradeCostMultiplier);
}

}  // namespace Brackwater
