#pragma once

#include "battle/units/equipment/UnitItem.h"
#include "engine/assets/Asset.h"

namespace Brackwater {

/// The tiers of equipment. A unit's n-th item of a kind is entry n, or the last entry once the list is used up.
class UnitItemsSettings : public Asset {
public:
    std::vector<Ref<UnitItem>> MeleeWeapons;
    std::vector<Ref<UnitItem>> Shields;
    std::vector<Ref<UnitItem>> Helms;

    DESCRIBE(UnitItemsSettings, Asset, FIELDS(MeleeWeapons, Shields, Helms))
};

}  // namespace Brackwater
