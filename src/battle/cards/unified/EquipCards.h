#pragma once

#include "battle/cards/unified/UnifiedCard.h"
#include "battle/units/equipment/ItemData.h"

namespace Brackwater {

/// Gives each target the next tier of its list, or the last one again. An empty list equips nothing.
class EquipCard : public UnifiedCard {
    DESCRIBE(EquipCard, UnifiedCard)

protected:
    virtual void Equip(Unit& unit) const = 0;

private:
    void UseOnUnitsHandler(Vec3 point, const Targets& units) final;
};

class EquipArmorCard : public EquipCard {
    void Equip(Unit& unit) const override;

    std::vector<ArmorData> _armorByTier;

    DESCRIBE(EquipArmorCard, EquipCard, FIELDS(_armorByTier))
};

class EquipMeleeWeaponCard : public EquipCard {
    void Equip(Unit& unit) const override;

    std::vector<MeleeWeaponData> _weaponsByTier;

    DESCRIBE(EquipMeleeWeaponCard, EquipCard, FIELDS(_weaponsByTier))
};

class EquipRangedWeaponCard : public EquipCard {
    void Equip(Unit& unit) const override;

    std::vector<RangedWeaponData> _weaponDataByTier;

    DESCRIBE(EquipRangedWeaponCard, EquipCard, FIELDS(_weaponDataByTier))
};

}  // namespace Brackwater
