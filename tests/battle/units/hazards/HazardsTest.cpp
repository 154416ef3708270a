/*
 * Plays traps, zones and auras in a battle world and judges them by what they leave on the units:
 * lost health, changed speed and effects. A test places its hazard and units about the origin,
 * lets the driver advance the time and then reads those values, so the waits are part of what is
 * tested. Several waits stop just before or just after something has to happen. References to
 * placed objects stay in use after damage, so a test whose object is destroyed by a hit holds it
 * by `Ref` instead.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "battle/units/hazards/Effector.h"
#include "battle/units/hazards/Trap.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

// It is Referable so that the tests can pass `this` when they add listeners to events.
class HazardsTest : public BattleTest, public Referable {
protected:
    // The name includes the side, as in "Player/BearTrap". The trap lands on the origin, which is
    // why the units in these tests are spawned around it.
    static Trap& Place(std::string_view name) {
        return Factory().CreateTrap(Template<Trap>(fmt::format("Traps/{}", name)), {}, NoRotation, true);
    }
    // Measured from DummyHealth, so it holds for dummies and for a unit whose health a test has
    // set to that amount. A soldier with its own health would show wounds it never took.
    static float Wounds(const Unit& dummy) { return DummyHealth - dummy.CurrentHP(); }
    static float Speed(const Unit& unit) { return unit.GetComponent<NavAgent>()->speed; }
    static bool Has(const Unit& unit, UnitEffectKind kind) { return unit.Effects()->HasEffect(kind); }
};

TEST_F(HazardsTest, ABearTrapSnapsOnceAndOnlyOnAFoe) {
    const Trap& trap = Place("Player/BearTrap");
    // The ally stands right on the trap and the foe six units off, so half a second without a snap
    // shows that an ally does not set it off.
    const Unit& ally = *SpawnDummy(Owner::Player, {});
    Unit& foe = *SpawnDummy(Owner::Enemy, {0, 0, 6});
    driver.Wait(0.5);
    EXPECT_FALSE(trap.IsSpent());

    foe.Move({});
    driver.Wait(2);
    // Spawned on the same spot after the foe was caught: a trap that could snap again would wound
    // this one, or raise the foe's 12.
    const Unit& latecomer = *SpawnDummy(Owner::Enemy, {});
    driver.Wait(1);
    EXPECT_EQ(Wounds(foe), 12);
    EXPECT_EQ(Wounds(ally) + Wounds(latecomer), 0);
}

TEST_F(HazardsTest, ACreeperSlowsOnceAndDrainsUntilItWithers) {
    const Unit& foe = *SpawnDummy(Owner::Enemy, {1, 0, 0});
    const Unit& ally = *SpawnDummy(Owner::Player, {-1, 0, 0});
    const float speed = Speed(foe);
    Place("Player/Creeper").Activate();
    driver.Wait(2.5);
    // The half point is dealt once and the 80 repeats: 240.5 after 2.5 seconds, 560.5 after 10.5.
    // The tolerance allows for float rounding in the subtraction from the health.
    EXPECT_NEAR(Wounds(foe), 0.5f + 3 * 80, 0.01f);
    // A slowdown applied anew with each of the three drains would leave a sixty-fourth of the
    // speed, not a quarter.
    EXPECT_FLOAT_EQ(Speed(foe), speed / 4);

    driver.Wait(8);
    EXPECT_NEAR(Wounds(foe), 0.5f + 7 * 80, 0.01f);
    EXPECT_EQ(Speed(foe), speed);
    EXPECT_EQ(Wounds(ally), 0);
}

TEST_F(HazardsTest, AWitheredCreeperGivesTheFrozenAndTheFallenTheirOwnSpeedBack) {
    Unit& frozen = *SpawnDummy(Owner::Player, {1, 0, 0});
    Unit& fallen = *SpawnDummy(Owner::Player, {-1, 0, 0});
    const float speed = Speed(frozen);
    // The freeze comes before the creeper, so the two slowdowns overlap and the creeper ends
    // first. Giving back the unit's normal speed at that point would undo a freeze that still
    // lasts.
    UnitEffectsFactory::CreateOrUpdateEffect(UnitEffectKind::Freeze, 4, 1, *frozen.Effects(), nullptr);
    const float frozenSpeed = Speed(frozen);
    Place("Enemy/Creeper").Activate();
    driver.Wait(1);
    ASSERT_LT(Speed(fallen), speed);
    fallen.TakeDamage(DummyHealth);

    // The creeper has now had 10.5 seconds, as long as in the test above, and is withered. The
    // freeze outlasts it and ends within the two seconds that follow.
    driver.Wait(9.5);
    EXPECT_FLOAT_EQ(Speed(frozen), frozenSpeed);
    EXPECT_FLOAT_EQ(Speed(fallen), speed);
    driver.Wait(2);
    EXPECT_FLOAT_EQ(Speed(frozen), speed);
}

TEST_F(HazardsTest, ATarSpentBeforeItsTimeLetsGoOfItsVictimsAndTakesNoNewOnes) {
    const Unit& victim = *SpawnDummy(Owner::Player, {1, 0, 0});
    const float speed = Speed(victim);
    Trap& tar = Place("Enemy/Tar");
    tar.Activate();
    driver.Wait(1);
    ASSERT_LT(Speed(victim), speed);

    tar.Spend();
    const Unit& newcomer = *SpawnDummy(Owner::Player, {-1, 0, 0});
    // Taken right after the trap is spent, with no time in between, so one more drain on the
    // victim would show.
    const float wounds = Wounds(victim);
    driver.Wait(2);
    EXPECT_TRUE(tar.IsSpent());
    EXPECT_FLOAT_EQ(Speed(victim), speed);
    EXPECT_FLOAT_EQ(Speed(newcomer), speed);
    EXPECT_EQ(Wounds(victim), wounds);
    EXPECT_EQ(Wounds(newcomer), 0);
}

TEST_F(HazardsTest, ABarrelHitAgainAndAgainBlowsUpOnce) {
    Trap& barrel = Place("Enemy/ExplosiveBarrel");
    const Unit& attacker = *SpawnDummy(Owner::Player, {4, 0, 0});
    int deaths = 0;
    barrel.OnDeath.Add(this, [&] { ++deaths; });

    // Blows without an attacker, or from the barrel itself, count like others: two of 9 leave 2,
    // so the barrel began with 20.
    barrel.TakeDamage(9, nullptr);
    barrel.TakeDamage(9, &barrel);
    EXPECT_EQ(barrel.CurrentHP(), 2);
    // The first of these blows uses up the last 2 points and the other two hit a barrel that is
    // already finished. Its death is announced some time later, and once for all three.
    for (int i = 0; i < 3; ++i) barrel.TakeDamage(9, &attacker);
    EXPECT_EQ(deaths, 0);
    driver.Wait(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Wounds(attacker), 4);
}

TEST_F(HazardsTest, ARegisteredBarrelKeepsItsSideAliveUntilItIsDealtWith) {
    for (const char* attackerName : {"Player/Archer", "Player/Soldier"}) {
        SCOPED_TRACE(attackerName);
        Place("Enemy/Tar").Register();
        // The tar is the factory's newest child here. With it gone, the one damageable counted
        // below is the barrel.
        Factory().GetObject().Children().back()->Destroy();
        Place("Enemy/ExplosiveBarrel").Register();
        EXPECT_EQ(Registry().EnemyDamageables().size(), 1u);

        // The listener stays on the registry after its pass, so it shares ownership of its
        // counter. In the second pass the first listener is called too, and a counter on the stack
        // would be gone by then.
        const auto wins = std::make_shared<int>();
        Registry().OnEnemyUnitsDied.Add(this, [wins] { ++*wins; });
        Unit& attacker = *Spawn(attackerName, {0, 0, -10});
        attacker.UnitHealth().SetHealth(DummyHealth, DummyHealth);
        attacker.EnableAggro();
        driver.Wait(8);
        EXPECT_EQ(*wins, 1);
        // 4 is what the blast deals in the test above. An attacker that strikes from out of its
        // reach may take less.
        EXPECT_LE(Wounds(attacker), 4);
        attacker.GetObject().Destroy();
    }
}

TEST_F(HazardsTest, GrassTanglesWalkersOfBothSidesAndOutlivesAHitToExactlyZero) {
    // Held by `Ref` because the grass destroys itself in this test, and the last check asks
    // whether it is gone.
    const Ref<Effector> grass = &Instantiate(Template<Effector>("Zones/Grass"), Vec3(0));
    const Unit& player = *Spawn("Player/Soldier", {1, 0, 0});
    const Unit& enemy = *Spawn("Enemy/Soldier", {-1, 0, 0});
    const Unit& flyer = *Spawn("Enemy/Mosquito", {0, 0, 1});
    driver.Wait(0.2);
    EXPECT_TRUE(Has(player, UnitEffectKind::Paralysis) && Has(enemy, UnitEffectKind::Paralysis));
    EXPECT_FALSE(Has(flyer, UnitEffectKind::Paralysis));
    // The player has not left the grass, yet the paralysis has run out: standing in it does not
    // renew the effect.
    driver.Wait(2);
    EXPECT_FALSE(Has(player, UnitEffectKind::Paralysis));

    int deaths = 0;
    grass->OnDeath.Add(this, [&] { ++deaths; });
    // The grass has one point of health. This hit brings it to exactly 0 and leaves it standing;
    // the next one goes below zero and kills it.
    grass->TakeDamage(1, nullptr);
    driver.Step();
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->CurrentHP(), 0);
    EXPECT_EQ(deaths, 0);
    grass->TakeDamage(1, nullptr);
    driver.Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(grass);
}

TEST_F(HazardsTest, AnAuraThatAppliesOnStayHoldsFoesWhileItsCarrierLives) {
    Unit& carrier = *Factory().CreateUnit(Template<Unit>("Battle/FrostCarrier"));
    const Unit& ally = *Spawn("Player/Soldier", {2, 0, 0});
    const Unit& foe = *Spawn("Enemy/Soldier", {-2, 0, 0});
    driver.Wait(4);
    EXPECT_TRUE(Has(foe, UnitEffectKind::Freeze));
    EXPECT_FALSE(Has(ally, UnitEffectKind::Freeze));

    // With its carrier dead the aura no longer renews the freeze, which then has two seconds to
    // run out.
    carrier.TakeDamage(99);
    driver.Wait(2);
    EXPECT_FALSE(Has(foe, UnitEffectKind::Freeze));
}

TEST_F(HazardsTest, AZoneForOneUseTakesOnlyTheFirstOfThoseWhoEnterTogether) {
    const Unit& first = *Spawn("Enemy/Soldier", {1, 0, 0});
    const Unit& second = *Spawn("Enemy/Soldier", {-1, 0, 0});
    // The zone is created after both soldiers are in place, so they enter in the same moment and
    // the one spawned earlier is taken.
    Instantiate(Template("Battle/Snare"), Vec3(0));
    driver.Wait(0.2);
    EXPECT_TRUE(Has(first, UnitEffectKind::Paralysis));
    EXPECT_FALSE(Has(second, UnitEffectKind::Paralysis));
}

}  // namespace
}  // namespace Brackwater
