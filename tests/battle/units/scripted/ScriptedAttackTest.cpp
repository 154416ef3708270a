/*
 * Runs units whose attacks follow a script: one that fires volleys and one that walks between
 * waypoints to kill. The tests start a script through `Begin`, let time pass and compare the
 * health of its victims. They also start it a second time, or after its unit or its foes are gone,
 * to show when a start must have no effect.
 */
#include "battle/units/scripted/ScriptedAttack.h"

#include "battle/units/BattleTest.h"
#include "levels/screens/revive/ReviveController.h"

namespace Brackwater {
namespace {

class ScriptedAttackTest : public BattleTest {
protected:
    // A frame passes between the creation of the unit and the start of its script. The template
    // must carry a ScriptedAttack, for the component is used without a check.
    ScriptedAttack& Begin(std::string_view name, UnitsSquad* squad = nullptr) {
        Unit& unit = *Factory().CreateUnit(Template<Unit>(name), {.position = Vec3(0), .squad = squad});
        driver.Step();
        auto& script = *unit.GetComponent<ScriptedAttack>();
        script.EnableEffect();
        return script;
    }
};

TEST_F(ScriptedAttackTest, VolleysKeepTheirPaceAfterASecondStartAndEndWithTheirUnit) {
    const Unit& first = *SpawnDummy(Owner::Player, {0, 0, -9});
    const Unit& second = *SpawnDummy(Owner::Player, {3, 0, -9});
    // Both health losses in one sum: three volleys at two foes, a point for each hit, make 6.
    const auto hits = [&] { return 2 * DummyHealth - first.CurrentHP() - second.CurrentHP(); };
    ScriptedAttack& script = Begin("Battle/Stormcaller");
    // The second start must neither restart the wait nor add a second series of volleys, which
    // would bring more than 6 hits.
    script.EnableEffect();
    driver.Wait(1.9);
    EXPECT_EQ(hits(), 0);
    driver.Wait(2.5);
    EXPECT_EQ(hits(), 6) << "three volleys, each of as many hits as there are foes";

    script.GetComponent<Unit>()->FakeDeath();
    // Four seconds would be enough for further volleys, so an unchanged count shows that a script
    // does not start on a fallen unit.
    script.EnableEffect();
    driver.Wait(4);
    EXPECT_EQ(hits(), 6);
}

TEST_F(ScriptedAttackTest, VolleysPauseWhenThePlayerIsWipedOutAndResumeOnRevival) {
    // Held by `Ref`, since the soldier dies here and is read again after its revival.
    const Ref<Unit> victim = Spawn("Player/Soldier", {0, 0, -9});
    const ScriptedAttack& script = Begin("Battle/Stormcaller");
    ASSERT_TRUE(driver.Until([&] { return victim->IsDead(); }, 5));
    driver.Wait(0.2);
    EXPECT_FALSE(script.IsRunning());

    Registry().ReviveUnits(1);
    The<ReviveController>().OnRevive();
    driver.Wait(2.2);
    EXPECT_EQ(victim->CurrentHP(), 2);
}

TEST_F(ScriptedAttackTest, AWalkerChangesWaypointAfterEachKillUntilItsFoesAreGone) {
    for (const int companions : {0, 3}) {
        SCOPED_TRACE(companions);
        // The victims stand on opposite sides of x = 0, so the sign of the leader's x tells which
        // of them it has gone to.
        const Ref<Unit> left = Spawn("Player/Soldier", {-6, 0, -9}), right = Spawn("Player/Soldier", {6, 0, -9});
        const Ref<UnitsSquad> squad = SpawnSquad("Enemy/Soldier", companions);
        ScriptedAttack& script = Begin("Battle/Roamer", squad);

        ASSERT_TRUE(driver.Until([&] { return left->IsDead() || right->IsDead(); }, 15));
        const float side = squad->Leader()->Position().x;
        EXPECT_EQ(left->IsDead(), side < 0);
        ASSERT_TRUE(driver.Until([&] { return left->IsDead() && right->IsDead(); }, 15));
        // A negative product means opposite signs: with a side of -4 and a leader now at 5 it is
        // -20. The leader is asked for anew because it may have changed.
        EXPECT_LT(squad->Leader()->Position().x * side, 0);

        driver.Wait(0.5);
        script.EnableEffect();
        EXPECT_FALSE(script.IsRunning());
    }
}

TEST_F(ScriptedAttackTest, AWalkGoesOnWhenTheLeaderFallsOnTheWay) {
    const Unit& victim = *SpawnDummy(Owner::Player, {0, 0, -9});
    const Ref<UnitsSquad> squad = SpawnSquad("Enemy/Soldier", 2);
    Begin("Battle/Roamer", squad);
    driver.Wait(2.3);
    // The leader falls while the squad is still walking, so the victim is hurt only if the others
    // carry on.
    squad->Leader()->Kill(false);
    EXPECT_TRUE(driver.Until([&] { return victim.CurrentHP() < DummyHealth; }, 10));
}

}  // namespace
}  // namespace Brackwater
