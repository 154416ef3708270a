/*
 * Decides whether a damageable passes sets of switchable tests. A filter joins its tests with AND;
 * the whitelist asks that every filter match and the blacklist that none does, so an empty list of
 * either kind allows everyone.
 */
#include "battle/units/matching/UnitsMatchRules.h"

#include <algorithm>

#include "battle/units/Unit.h"
#include "battle/units/effects/UnitEffects.h"
#include "game/catalogue/EntityData.h"

namespace Brackwater {
namespace {

// None passes either value; otherwise the value must equal the wanted one. With hasArmor set to
// False, an armour tier of 0 gives false == false and passes, while tier 1 fails.
bool Passes(BooleanUnitParameter test, bool value) {
    return test == BooleanUnitParameter::None || ToBool(test) == value;
}

}  // namespace

bool UnitsFilter::PassesUnitTests(const Unit& unit) const {
    return Passes(hasMeleeWeapon, unit.SwordsAmount() + unit.WeaponTier() >= 1) &&
           Passes(hasRangedWeapon, unit.IsBowEquipped()) && Passes(hasArmor, unit.ArmorTier() >= 1) &&
           Passes(isFlying, unit.IsFlying()) && (!checkForWeaponType || unit.EquippedWeaponType() == unitItemType) &&
           (!checkForUnitKind || unit.GetUnitKind() == unitKind);
}

bool UnitsFilter::IsUnitMatching(IDamageable& damageable) const {
    if (const auto* unit = dynamic_cast<const Unit*>(&damageable); unit && !PassesUnitTests(*unit)) return false;
    if (checkForUnitType && damageable.GetUnitType() != unitType) return false;

    const EntityData* entity = damageable.GetEntityData();
    // A damageable without entity data fails this test rather than skipping it.
    if (checkForUniversalKey && (!entity || entity->universalKey != unitUniversalKey)) return false;

    if (!checkForEffects) return true;
    const auto* effects = damageable.AsComponent().GetComponent<UnitEffects>();
    return effects && !effects->HasEffect(unitEffectKind);
}

bool UnitsWhitelist::IsUnitAllowed(IDamageable& damageable) const {
    return std::ranges::all_of(_rules, [&](const UnitsFilter& rule) { return rule.IsUnitMatching(damageable); });
}

bool UnitsBlacklist::IsUnitAllowed(IDamageable& damageable) const {
    return std::ranges::none_of(_rules, [&](const UnitsFilter& rule) { return rule.IsUnitMatching(damageable); });
}

}  // namespace Brackwater
