/*
 * Applies effects to units through the effects factory and checks what they change, how long they
 * last and what is left afterwards. Giving a kind that is already running updates that effect
 * instead of stacking another. An effect on a unit's numbers has to be undone exactly when it
 * ends, so several tests record the numbers first and compare them at the end. Charm, attraction
 * and the lifting effects are checked by owner, squad, target and position instead.
 */
#include "battle/units/effects/UnitEffects.h"

#include "battle/units/BattleTest.h"
#include "battle/units/combat/EnemyReward.h"
#include "battle/units/effects/UnitEffect.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

using enum UnitEffectKind;

class UnitEffectsTest : public BattleTest {
protected:
    static std::shared_ptr<UnitEffect> Apply(Unit& unit, UnitEffectKind kind, float duration = 1, float power = 1,
                                             Unit* sender = nullptr) {
        // Gives null when the effect cannot be built, as for a kind that needs a sender and has
        // none.
        return UnitEffectsFactory::CreateOrUpdateEffect(kind, duration, power, *unit.Effects(), sender);
    }

    /// Scale, speed, attack speed, damage and health.
    static std::vector<float> Stats(const Unit& unit) {
        // The order has to match the factors in the table of cases below, which are compared by
        // index.
        return {unit.GetObject().LocalScale().x, unit.GetComponent<NavAgent>()->speed, unit.CurrentAttackSpeed(),
                unit.Damage(), unit.MaxHP()};
    }
};

TEST_F(UnitEffectsTest, MultipliersApplyOnceHoweverOftenGivenAndAreUndone) {
    struct Case {
        UnitEffectKind kind;
        float power;
        std::vector<float> factors;
    };
    // Power does not act alike in each kind: Freeze slows to 0.1 even at power 2, a Giant of power
    // 2 grows by only 1.5, and Water triples its power for damage and health. Thunder at 0 is held
    // to 0.01, since a factor of 0 could not be divided out again.
    const Case cases[] = {
        {Freeze, 2, {1, 0.1f, 1, 1, 1}},
        {Paralysis, 1, {1, 0.5f, 1, 1, 1}},
        {Giant, 2, {1.5f, 1, 1, 2, 2}},
        {Thunder, 2, {1, 2, 2, 2, 2}},
        {Water, 2, {1, 2, 2, 6, 6}},
        {DamageMultiplier, 3, {1, 1, 1, 3, 1}},
        {HealthMultiplier, 3, {1, 1, 1, 1, 3}},
        {ScaleMultiplier, 100, {4, 1, 1, 1, 1}},  // held to the soldier's largest size
        {Thunder, 0, {1, 0.01f, 0.01f, 0.01f, 0.01f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.kind));
        Unit& unit = *Spawn("Player/Soldier");
        const std::vector<float> before = Stats(unit);
        const int children = unit.GetObject().ChildCount();

        Apply(unit, test.kind, 1, 1.5f);
        // Replaces the 1.5 given just before. Stacked, DamageMultiplier would reach 1.5 * 3 = 4.5
        // instead of 3, and there would be a second child object.
        Apply(unit, test.kind, 1, test.power);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(Stats(unit)[i] / before[i], test.factors[i], 1e-4f) << i;
        EXPECT_EQ(unit.GetObject().ChildCount(), children + 1);

        driver.Wait(3.1);
        EXPECT_THAT(Stats(unit), testing::Pointwise(testing::FloatNear(1e-4f), before));
        EXPECT_EQ(unit.GetObject().ChildCount(), children);
        EXPECT_FALSE(unit.Effects()->HasEffect(test.kind));
    }
}

TEST_F(UnitEffectsTest, ResetsKeepARunningEffectSoThatItsEndLeavesTheBase) {
    Unit& unit = *Spawn("Player/Soldier");
    const std::vector<float> before = Stats(unit);
    Apply(unit, Thunder, 1, 2);
    const std::vector<float> boosted = Stats(unit);

    // Called while the stats are doubled. If it took the doubled numbers as the new base, the end
    // of Thunder would leave them in place.
    unit.UpdateBaseStats();
    unit.ResetHealth();
    unit.ResetDamage();
    unit.ResetSpeed();
    unit.ResetAttackSpeed();
    EXPECT_EQ(Stats(unit), boosted);
    driver.Wait(1.1);
    EXPECT_EQ(Stats(unit), before);
}

TEST_F(UnitEffectsTest, TheEffectsOfACopyEndWithThoseOfItsOriginal) {
    for (const char* name : {"Player/Soldier", "Player/CannonCarrier"}) {
        SCOPED_TRACE(name);
        Unit& original = *Spawn(name);
        driver.Step(2);
        const std::vector<float> before = Stats(original);
        const int children = original.GetObject().ChildCount();
        for (const UnitEffectKind kind : {Giant, Thunder, Invincibility}) Apply(original, kind, 1, 2);
        driver.Wait(0.6);

        // The copy takes over the time left, not a fresh second: made at 0.6 s, its effects must
        // be over at 1.1 s, where new ones would run until 1.6 s.
        Unit& copy = *Factory().CreateUnit(original);
        copy.CopyEquipState(original);
        EXPECT_THAT(Stats(copy), testing::Pointwise(testing::FloatNear(1e-3f), Stats(original)));
        EXPECT_TRUE(copy.UnitHealth().IsInvincible());

        driver.Wait(0.5);
        EXPECT_THAT(Stats(copy), testing::Pointwise(testing::FloatNear(1e-3f), before));
        EXPECT_FALSE(copy.UnitHealth().IsInvincible());
        EXPECT_EQ(copy.GetObject().ChildCount(), children);
    }
}

TEST_F(UnitEffectsTest, ABurnTicksSixTimesAndASecondOneStartsItsTimeAgain) {
    Unit& once = *SpawnDummy(Owner::Enemy, {});
    Unit& twice = *SpawnDummy(Owner::Enemy, {5, 0, 0});
    Apply(once, Burn);
    const Ref<Object> flames = Apply(twice, Burn)->VisualEffectInstance();
    driver.Wait(2);
    // A burn of duration 1 lasts 3 s in six ticks of a tenth of the health, so the single one
    // leaves 0.4. This second burn, given at 2 s, moves the end from 3 s to 5 s and keeps the same
    // flames, which are therefore still there at 4 s.
    Apply(twice, Burn, 1, 0.1f);
    driver.Wait(2);
    EXPECT_NEAR(once.CurrentHP(), 0.4f * DummyHealth, 0.01f);
    EXPECT_TRUE(flames);
    driver.Wait(1.1);
    EXPECT_FALSE(flames);
}

TEST_F(UnitEffectsTest, InvincibilityOutlastsABurnButNotPoison) {
    const Ref<Unit> unit = Spawn("Enemy/Soldier");
    Apply(*unit, Invincibility, 4);
    Apply(*unit, Burn, 1, 10);
    driver.Wait(3.5);
    EXPECT_EQ(unit->CurrentHP(), 3);
    // Half a second of invincibility is left, and the poison kills all the same.
    Apply(*unit, InstantPoison);
    driver.Step();
    EXPECT_FALSE(unit);
}

TEST_F(UnitEffectsTest, WhatCannotBeBuiltIsNullAndAnImmuneUnitTakesNothing) {
    Unit& unit = *Factory().CreateUnit(Template<Unit>("Battle/Immune"));
    // Attraction and Charm fail here for want of a sender. The immunity is not the cause, as the
    // same unit does get an InstantPoison effect, which then does nothing to it.
    for (const UnitEffectKind kind : {None, UnitEffectKind(99), Attraction, Charm}) EXPECT_FALSE(Apply(unit, kind));
    EXPECT_TRUE(Apply(unit, InstantPoison));
    EXPECT_FALSE(unit.IsDead());
}

TEST_F(UnitEffectsTest, AttractionTurnsOnlyTheAggressive) {
    Unit& lure = *SpawnDummy(Owner::Player, {0, 0, -9});
    // Gives the angry unit something else to attack, so that damage to the lure shows the
    // attraction at work.
    SpawnDummy(Owner::Player, {0, 0, 2});
    Unit& calm = *Spawn("Enemy/Soldier");
    Unit& angry = *Spawn("Enemy/Soldier");
    angry.EnableAggro();
    driver.Step(5);
    Apply(calm, Attraction, 1, 1, &lure);
    Apply(angry, Attraction, 1, 1, &lure);
    driver.Wait(4);
    EXPECT_FALSE(calm.GetUnitAttack()->CurrentTarget());
    EXPECT_LT(lure.CurrentHP(), DummyHealth);
}

TEST_F(UnitEffectsTest, ACharmedUnitJoinsASquadOfItsNewSideAndFightsItsOldOne) {
    const Ref<UnitsSquad> friends = SpawnSquad("Player/Soldier", 1, {0, 0, -40});
    const Ref<UnitsSquad> foes = SpawnSquad("Enemy/Soldier", 8, {0, 0, 10});
    // Each charm takes the current leader away, so the leader is asked for anew every time. Seven
    // of the eight change over: 1 + 7 friends and 1 foe.
    for (int i = 0; i < 7; ++i) Apply(*foes->Leader(), Charm, 1, 1, friends->Leader());
    EXPECT_EQ(friends->SquadSize(), 8);
    ASSERT_EQ(foes->SquadSize(), 1);

    Registry().EnableAggro();
    driver.Wait(5);
    EXPECT_TRUE(Registry().EnemyUnits().empty());
    EXPECT_EQ(friends->Units().back()->GetUnitKind(), UnitKind::Charmed);
    // Having joined the player's side, the unit must no longer carry the reward for killing an
    // enemy.
    EXPECT_FALSE(friends->Units().back()->GetComponent<EnemyReward>());
}

TEST_F(UnitEffectsTest, ACharmedUnitWithNoSquadToJoinStandsAloneAndTheDeadAreNotCharmed) {
    // Spawned alone, so there is no squad for the charmed unit to enter.
    Unit& charmer = *Spawn("Enemy/Soldier");
    const Ref<UnitsSquad> squad = SpawnSquad("Player/Soldier", 3);
    Unit& living = *squad->Units()[1];
    Unit& fallen = *squad->Units()[2];
    fallen.TakeDamage(99);
    Apply(living, Charm, 1, 1, &charmer);
    Apply(fallen, Charm, 1, 1, &charmer);

    EXPECT_EQ(living.GetOwner(), Owner::Enemy);
    EXPECT_FALSE(living.GetUnitsSquad());
    EXPECT_EQ(fallen.GetOwner(), Owner::Player);
    // Of three, one died and one was charmed away.
    EXPECT_EQ(squad->SquadSize(), 1);
}

TEST_F(UnitEffectsTest, SaucerAndBubbleCarryOffALeaderAndLeaveItsSquadOnTheGround) {
    for (const UnitEffectKind kind : {UFO, Bubble}) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<UnitsSquad> squad = SpawnSquad("Player/Soldier", 4);
        const Ref<Unit> leader = squad->Leader();
        Apply(*leader, kind);
        driver.Wait(1.4);
        EXPECT_GT(leader->Position().y, 2);

        driver.Wait(2);
        EXPECT_FALSE(leader);
        ASSERT_EQ(squad->SquadSize(), 3);
        // The squad's object hangs under its leader, so it has to pass to the next one before the
        // old leader is removed, and come out of that at its normal size.
        EXPECT_EQ(squad->Position(), squad->Leader()->Position());
        EXPECT_NEAR(squad->GetObject().WorldScale().x, 1, 1e-3f);
    }
}

TEST_F(UnitEffectsTest, TheSaucerLeavesAlsoWhenItsPreyDiesFirst) {
    for (const float delay : {0.2f, 1.0f}) {
        Unit& unit = *Spawn("Enemy/Soldier");
        Apply(unit, UFO);
        // Taken right after Apply, while the saucer is still the factory's newest child.
        const Ref<Object> saucer = Factory().GetObject().Children().back();
        driver.Wait(delay);
        unit.Kill(false);
        driver.Step();
        EXPECT_TRUE(saucer);
        driver.Wait(3);
        EXPECT_FALSE(saucer);
    }
}

TEST_F(UnitEffectsTest, ADragonsBiteSetsItsTargetAlight) {
    Unit& victim = *SpawnDummy(Owner::Enemy, {0, 0, 3});
    Spawn("Player/Dragon")->EnableAggro();
    // Watches for the burn as it happens, because the effect ends by itself and a single look
    // after 5 s could miss it.
    EXPECT_TRUE(driver.Until([&] { return victim.Effects()->HasEffect(Burn); }, 5));
}

}  // namespace
}  // namespace Brackwater
