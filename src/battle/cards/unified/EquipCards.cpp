/*
 * Equips each target from a list of tiers, and only then applies the card's upgrade to it.
 */
#include "battle/cards/unified/EquipCards.h"

#include "battle/units/Unit.h"

namespace Brackwater {
namespace {

template <class Data>
void EquipNextTier(Unit& unit, const std::vector<Data>& tiers, int presentTier) {
    // With three tiers, tier 0 leads to index 1, and tier 2 stays at 2. An empty list must be
    // skipped, as `std::clamp` needs an upper bound no lower than its lower one.
    if (!tiers.empty()) unit.EquipItem(tiers[std::clamp(presentTier + 1, 0, int(tiers.size()) - 1)]);
}

}  // namespace

void EquipCard::UseOnUnitsHandler(Vec3, const Targets& units) {
    for (Unit* unit : units) {
        Equip(*unit);
        Upgrade(*unit);
    }
}

void EquipArmorCard::Equip(Unit& unit) const {
    EquipNextTier(unit, _armorByTier, unit.ArmorTier());
}

void EquipMeleeWeaponCard::Equip(Unit& unit) const {
    EquipNextTier(unit, _weaponsByTier, unit.WeaponTier());
}

void EquipRangedWeaponCard::Equip(Unit& unit) const {
    EquipNextTier(unit, _weaponDataByTier, unit.WeaponTier());
}

}  // namespace Brackwater
