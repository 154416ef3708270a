#pragma once

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// One level of a card's upgrade table.
struct CardUpgradeStruct {
    Ref<Object> Icon;
    int Cost = 100;
    std::vector<float> floats;
    std::vector<Ref<Object>> links;
    std::vector<Ref<Object>> prefabs;

    DESCRIBE(CardUpgradeStruct, void, FIELDS(Icon, Cost, floats, links, prefabs))
};

/// The table of one kind of upgrade, with notes on what its lists mean.
struct CardUpgradesContainer {
    int upgradeKind = 0;
    std::string floatsDescription;
    std::string linksDescription;
    std::string prefabsDescription;
    std::vector<CardUpgradeStruct> upgrades;

    DESCRIBE(CardUpgradesContainer, void,
             FIELDS(upgradeKind, floatsDescription, linksDescription, prefabsDescription, upgrades))
};

/// Card upgrades written out level by level. The game's own cards use `CardUpgradeRules` instead.
class CardUpgrades : public Asset {
public:
    std::vector<CardUpgradesContainer> upgradesContainers;

    /// Null for a kind without a table.
    const std::vector<CardUpgradeStruct>* GetUpgrades(int kind) const {
        const auto found = std::ranges::find(upgradesContainers, kind, &CardUpgradesContainer::upgradeKind);
        return found != upgradesContainers.end() ? &found->upgrades : nullptr;
    }

    DESCRIBE(CardUpgrades, Asset, FIELDS(upgradesContainers))
};

}  // namespace Brackwater
