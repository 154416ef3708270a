#pragma once

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

struct IncomeUpgradeStruct {
    int cost = 0;     // coins to reach this level
    float value = 0;  // coins for each defeated enemy

    DESCRIBE(IncomeUpgradeStruct, void, FIELDS(cost, value))
};

/// The bonuses are a player unit's totals at this level, not steps from the level before.
struct PowerUpgradeStruct {
    int cost = 0;
    float healthBonusValue = 0;
    float damageBonusValue = 0;
    int armorIndex = -1;

    DESCRIBE(PowerUpgradeStruct, void, FIELDS(cost, healthBonusValue, damageBonusValue, armorIndex))
};

/// The lobby's two permanent upgrades, level by level. Entry 0 is where the player starts.
class UpgradeData : public Asset {
public:
    std::vector<IncomeUpgradeStruct> IncomeUpgrades;
    std::vector<PowerUpgradeStruct> PowerUpgrades;
    bool IsUsingUnifiedCardUpgradePrices = false;
    std::vector<int> CardUpgradePrices;

    /// A stored level can be anything, so these hold it to the table.
    IncomeUpgradeStruct IncomeAt(int level) const { return RowAt(IncomeUpgrades, level); }
    PowerUpgradeStruct PowerAt(int level) const { return RowAt(PowerUpgrades, level); }

    DESCRIBE(UpgradeData, Asset,
             FIELDS(IncomeUpgrades, PowerUpgrades, IsUsingUnifiedCardUpgradePrices, CardUpgradePrices))

private:
    template <class Row>
    static Row RowAt(const std::vector<Row>& table, int level) {
        return table.empty() ? Row() : table[std::clamp(level, 0, static_cast<int>(table.size()) - 1)];
    }
};

}  // namespace Brackwater
