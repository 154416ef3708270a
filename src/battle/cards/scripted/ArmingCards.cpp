/*
 * Turns a drop on the player's units into one Arm call for each unit that the card can use. Judge
 * and Play both ask Eligible, so a subclass that narrows it changes the verdict and the targets
 * together. Arm then looks at what the unit already holds: it adds equipment, sharpens the weapon,
 * or chains to another card.
 */
#include "battle/cards/scripted/ArmingCards.h"

#include "battle/cards/CardHelpers.h"
#include "battle/units/Unit.h"

namespace Brackwater {
namespace {

constexpr float SharpSpearSpeedFactor = 1.5f;

}  // namespace

Verdict ArmingCard::Judge(const Drop& drop) const {
    if (DemandLoyalFighter(drop.playerUnits) != Verdict::Played) return Verdict::NeedsUnit;
    if (!Eligible(drop.playerUnits).empty()) return Verdict::Played;
    // Reached when the drop holds loyal fighters but this card can arm none of them, as when a
    // card that takes only humans meets other kinds.
    return CardHelpers::CheckPlayerHasSuitableUnits() ? Verdict::NeedsHuman : Verdict::Eaten;
}

void ArmingCard::Play(const Drop& drop) {
    for (Unit* unit : Eligible(drop.playerUnits)) Arm(*unit, drop.point);
}

void ArmingCard::Chain(Card* next, Unit& unit, Vec3 point) const {
    if (HasTemplate(*this, next)) next->Use(point, {&unit}, {}, true);
}

void ArmingCard::ResetStats(Unit& unit) {
    unit.ResetHealth();
    unit.ResetDamage();
    unit.ResetAttackSpeed();
}

void ArmingCard::Sharpen(Unit& unit, float damageFactor) {
    unit.MultiplyDamage(damageFactor);
    unit.ShowBuff();
}

void SwordsCard::Arm(Unit& unit, Vec3 point) {
    // Only the kind Unit has its weapon looked at; other fighters count as None and get plain
    // swords.
    switch (unit.GetUnitKind() == UnitKind::Unit ? unit.EquippedWeaponType() : UnitItemType::None) {
        case UnitItemType::Bow: return Chain(_spearsCard, unit, point);
        case UnitItemType::Rifle: return Chain(_grenadesCard, unit, point);
        case UnitItemType::Grenade: return Sharpen(unit, _secondaryDamageFactor);
        case UnitItemType::Spear:
            unit.ResetSpeed();
            unit.MultiplySpeed(SharpSpearSpeedFactor);
            return Sharpen(unit, _secondaryDamageFactor);
        default: return AddSwords(unit);
    }
}

void SwordsCard::AddSwords(Unit& unit) const {
    // Read before the loop, because SwordsAmount changes inside it. With the default factors and
    // _useAmount at 2, a unit without a sword gets two: the first multiplies damage by 2, the
    // second by 1.5.
    const int count = unit.SwordsAmount() > 0 ? 1 : std::max(_useAmount, 1);
    if (unit.IsBowEquipped()) {
        ResetStats(unit);
        unit.RemoveBow();
    }
    for (int i = 0; i < count; ++i) {
        unit.AddMeleeWeapon();
        unit.MultiplyDamage(unit.SwordsAmount() == 1 ? _primaryDamageFactor : _secondaryDamageFactor);
    }
}

void ArmorCard::Arm(Unit& unit, Vec3) {
    const bool isBare = unit.HelmAmount() == 0 && unit.ShieldsAmount() == 0;
    const int count = isBare ? std::max(_useAmount, 1) : 1;
    for (int i = 0; i < count; ++i) {
        unit.AddHelm();
        // An archer gets no shield, so with none on its arm each helm brings the secondary factor,
        // 1.5 by default, instead of 2.
        if (!unit.IsBowEquipped()) unit.AddShield();
        unit.MultiplyHealth(unit.ShieldsAmount() == 1 ? _primaryHealthFactor : _secondaryHealthFactor);
    }
}

}  // namespace Brackwater
