#pragma once

#include <string>
#include <vector>

#include "battle/units/IDamageable.h"
#include "battle/units/effects/UnitEffectKind.h"
#include "battle/units/equipment/UnitItem.h"
#include "game/catalogue/UnitKind.h"

namespace Brackwater {

class Unit;

/// A yes-or-no test that may be left out.
enum class BooleanUnitParameter { None, True, False };
DESCRIBE_ENUM(BooleanUnitParameter, None, True, False)

constexpr bool ToBool(BooleanUnitParameter parameter) {
    return parameter == BooleanUnitParameter::True;
}

/// One rule: a damageable matches when it passes every test that is switched on.
struct UnitsFilter {
    bool checkForUnitType = false;
    UnitType unitType = UnitType::Default;
    bool checkForUniversalKey = false;
    Symbol unitUniversalKey;
    bool checkForEffects = false;  // passed by one that can carry effects and does NOT carry this one
    UnitEffectKind unitEffectKind = UnitEffectKind::None;

    // What is not a unit skips the rest.
    BooleanUnitParameter hasMeleeWeapon = BooleanUnitParameter::None;
    BooleanUnitParameter hasRangedWeapon = BooleanUnitParameter::None;
    BooleanUnitParameter hasArmor = BooleanUnitParameter::None;
    BooleanUnitParameter isFlying = BooleanUnitParameter::None;
    bool checkForWeaponType = false;
    UnitItemType unitItemType = UnitItemType::None;
    bool checkForUnitKind = false;
    UnitKind unitKind = UnitKind::Unit;

    bool IsUnitMatching(IDamageable& damageable) const;

    DESCRIBE(UnitsFilter, void,
             FIELDS(checkForUnitType, unitType, checkForUniversalKey, unitUniversalKey, checkForEffects, unitEffectKind,
                    hasMeleeWeapon, hasRangedWeapon, hasArmor, isFlying, checkForWeaponType, unitItemType,
                    checkForUnitKind, unitKind))

private:
    bool PassesUnitTests(const Unit& unit) const;
};

/// Allows those who match every rule.
struct UnitsWhitelist {
    std::vector<UnitsFilter> _rules;

    bool IsUnitAllowed(IDamageable& damageable) const;

    DESCRIBE(UnitsWhitelist, void, FIELDS(_rules))
};

/// Allows those who match no rule.
struct UnitsBlacklist {
    std::vector<UnitsFilter> _rules;

    bool IsUnitAllowed(IDamageable& damageable) const;

    DESCRIBE(UnitsBlacklist, void, FIELDS(_rules))
};

/// Names the card that another card turns into on the units that both lists allow.
struct UnitsMatchRules {
    std::string resultCardUniversalKey;
    UnitsWhitelist whitelist;
    UnitsBlacklist blacklist;

    bool IsUnitMatching(IDamageable& unit) const {
        return whitelist.IsUnitAllowed(unit) && blacklist.IsUnitAllowed(unit);
    }

    DESCRIBE(UnitsMatchRules, void, FIELDS(resultCardUniversalKey, whitelist, blacklist))
};

}  // namespace Brackwater
