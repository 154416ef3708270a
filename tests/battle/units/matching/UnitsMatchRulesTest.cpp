/*
 * Checks which units a single filter lets through, and how rules combine a whitelist and a
 * blacklist of such filters. The first test runs a table of filters over a small field of four
 * units and a trap; the second needs just one soldier, since it is about the combination and not
 * the filters.
 */
#include "battle/units/matching/UnitsMatchRules.h"

#include "battle/units/BattleTest.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "battle/units/hazards/Trap.h"

namespace Brackwater {
namespace {

using UnitsMatchRulesTest = BattleTest;

TEST_F(UnitsMatchRulesTest, EachTestSortsUnitsAndTraps) {
    Unit& frozen = *Spawn("Player/Soldier");
    UnitEffectsFactory::CreateOrUpdateEffect(UnitEffectKind::Freeze, 1, 1, *frozen.Effects(), nullptr);
    // The tiers give this soldier the melee weapon and the armour that set it apart from the
    // frozen one, which has neither.
    Unit& knight = *Spawn("Player/Soldier");
    knight.SetWeaponTier(1);
    knight.SetArmorTier(1);
    const std::pair<char, IDamageable*> field[] = {
        {'f', &frozen},
        {'k', &knight},
        {'a', Spawn("Player/Archer")},
        {'m', Spawn("Player/Mosquito")},
        {'t', &Factory().CreateTrap(Template<Trap>("Traps/Player/Tar"), {}, NoRotation, false)},
    };

    using enum BooleanUnitParameter;
    // Each string lists the letters that pass, in the order of the field. A filter with nothing
    // set passes all five. The effect filter passes units that are free of the effect, so the
    // frozen soldier drops out. The trap passes the weapon, armour and kind checks, but not those
    // for the key or the effect.
    const std::pair<UnitsFilter, std::string> cases[] = {
        {{}, "fkamt"},
        {{.checkForUnitType = true, .unitType = UnitType::Trap}, "t"},
        {{.checkForUniversalKey = true, .unitUniversalKey = Symbol("mosquito")}, "m"},
        {{.checkForEffects = true, .unitEffectKind = UnitEffectKind::Freeze}, "kam"},
        {{.hasMeleeWeapon = True}, "kt"},
        {{.hasRangedWeapon = False, .isFlying = False}, "fkt"},
        {{.hasArmor = True}, "kt"},
        {{.checkForWeaponType = true, .unitItemType = UnitItemType::Bow}, "at"},
        {{.checkForUnitKind = true, .unitKind = UnitKind::Mosquito}, "mt"},
    };
    for (const auto& [filter, expected] : cases) {
        std::string matching;
        for (const auto& [letter, damageable] : field) {
            if (filter.IsUnitMatching(*damageable)) matching += letter;
        }
        EXPECT_EQ(matching, expected);
    }
}

TEST_F(UnitsMatchRulesTest, AllOfTheWhitelistMustMatchAndNoneOfTheBlacklist) {
    Unit& unit = *Spawn("Player/Soldier");
    // An empty filter fits any unit, while a soldier fails the one that asks for flight.
    const UnitsFilter yes, no{.isFlying = BooleanUnitParameter::True};
    EXPECT_TRUE(UnitsMatchRules().IsUnitMatching(unit));
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((UnitsMatchRules{"", {{yes, yes}}, {{no, no}}}.IsUnitMatching(unit)));
    EXPECT_FALSE((UnitsMatchRules{"", {{yes, no}}, {}}.IsUnitMatching(unit)));
    EXPECT_FALSE((UnitsMatchRules{"", {}, {{no, yes}}}.IsUnitMatching(unit)));
}

}  // namespace
}  // namespace Brackwater
