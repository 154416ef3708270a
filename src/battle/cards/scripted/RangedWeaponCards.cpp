/*
 * Swaps a human's sword and shield for a ranged weapon. Each Arm looks at the weapon in hand and
 * either sharpens it, chains to the card for the combined weapon, or calls Rearm, which does the
 * whole exchange.
 */
#include "battle/cards/scripted/RangedWeaponCards.h"

#include "battle/units/Unit.h"

namespace Brackwater {

void RangedWeaponCard::Rearm(Unit& unit, float damageFactor, float healthFactor, bool keepsStats) const {
    if (!HasTemplate(*this, _weaponPrefab)) return;
    unit.RemoveWeaponBuffs();
    // Must come before the factors below, or the reset would wipe them out.
    if (!keepsStats) ResetStats(unit);
    unit.RemoveSword();
    unit.RemoveShield();
    unit.AddBow(_weaponPrefab, _shot);
    unit.EquipHelm(_helmPrefab);
    unit.MultiplyDamage(damageFactor);
    unit.MultiplyHealth(healthFactor);
}

void BowsCard::Arm(Unit& unit, Vec3 point) {
    switch (unit.EquippedWeaponType()) {
        case UnitItemType::Grenade: return Sharpen(unit, DamageFactor());
        case UnitItemType::Bow: return Chain(_crossbowsCard, unit, point);
        case UnitItemType::Sword: return Chain(_spearsCard, unit, point);
        default: return Rearm(unit, DamageFactor(), HealthFactor());
    }
}

void RiflesCard::Arm(Unit& unit, Vec3 point) {
    switch (unit.EquippedWeaponType()) {
        case UnitItemType::Grenade: return Sharpen(unit, DamageFactor());
        case UnitItemType::Sword: return Chain(_grenadesCard, unit, point);
        // A bow lands here as well, so an archer starts afresh with a rifle.
        default: return Rearm(unit, DamageFactor(), HealthFactor());
    }
}

void CrossbowsCard::Arm(Unit& unit, Vec3) {
    // Only a bow's gains are kept, and this card's factors multiply on top of them.
    Rearm(unit, DamageFactor(), HealthFactor(), unit.EquippedWeaponType() == UnitItemType::Bow);
}

void CombinedWeaponCard::Arm(Unit& unit, Vec3) {
    const ShooterCard* ranged = RangedHalf();
    if (!HasTemplate(*this, _swordsCard) || !HasTemplate(*this, ranged)) return;
    // With the default fields this is 2 + 1.5 × 1 = 3.5, and a ranged factor of 3 makes 3 + 3.5 -
    // 1 = 5.5 in all.
    const float swordsFactor =
        _swordsCard->PrimaryDamageFactor() + _swordsCard->SecondaryDamageFactor() * float(_swordsCard->UseAmount());
    Rearm(unit, ranged->DamageFactor() + swordsFactor - 1, ranged->HealthFactor());
}

void HatchetsCard::Arm(Unit& unit, Vec3) {
    unit.RemoveBow();
    Rearm(unit, _damageFactor, 1);
    // Set after Rearm, whose reset of the stats covers attack speed too.
    unit.SetAttackSpeed(_attackSpeedFactor);
}

}  // namespace Brackwater
