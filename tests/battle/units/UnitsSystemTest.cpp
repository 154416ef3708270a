/*
 * Checks how the registry of units judges a fight, keeps its lists and brings the dead back. The
 * fixture appends a word to one string for each verdict, so the string shows which verdicts came,
 * how many and in what order. Verdicts come a little after the deaths, so the tests wait before
 * they read it.
 */
#include "battle/units/BattleTest.h"
#include "engine/physics/Collider.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitsSystemTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Registry().OnEnemyUnitsDied.Add([this] { verdicts += "won"; });
        Registry().OnPlayerUnitsDied.Add([this] { verdicts += "lost"; });
    }

    std::string verdicts;
};

TEST_F(UnitsSystemTest, ABurstOfDeathsIsJudgedOnceAndATieIsAWin) {
    const std::vector units{Spawn("Enemy/Soldier"), Spawn("Enemy/Soldier"), Spawn("Player/Soldier")};
    // The deaths come 0.1 s apart, and even with both enemies dead no verdict may fall yet, so the
    // player's death still counts towards the tie.
    for (Unit* unit : units) {
        unit->TakeDamage(99);
        driver.Wait(0.1);
        EXPECT_EQ(verdicts, "");
    }
    driver.Wait(1);
    EXPECT_EQ(verdicts, "won");
    EXPECT_THAT(Registry().DiedEnemyUnits(), IsEmpty());
    EXPECT_THAT(Registry().DiedPlayerUnits(), ElementsAre(units[2]));
}

TEST_F(UnitsSystemTest, ASideIsWipedOutWhenItsLastUnitChangesSides) {
    const auto enemy = Spawn("Enemy/Soldier");
    const auto turncoat = Spawn("Player/Soldier");
    Registry().ChangeUnitOwner(*turncoat, Owner::Enemy);
    driver.Wait(0.2);

    EXPECT_EQ(verdicts, "lost");
    EXPECT_THAT(Registry().EnemyUnits(), ElementsAre(enemy, turncoat));
    EXPECT_EQ(Registry().EnemyDamageables().size(), 2u);
}

TEST_F(UnitsSystemTest, ListsKeepTheirOrderAsUnitsLeave) {
    std::vector<Ref<Unit>> units;
    for (int i = 0; i < 5; ++i) units.push_back(Spawn("Enemy/Soldier"));
    units[3]->Kill(false);
    units[0]->GetObject().Destroy();
    driver.Step();
    // Order matters here: filling each gap with the last entry would give 4, 1, 2 instead of 1, 2,
    // 4.
    EXPECT_THAT(Registry().EnemyUnits(), ElementsAre(units[1], units[2], units[4]));
}

TEST_F(UnitsSystemTest, TheRevivedFormOneSquadFightOnAndCanDieAgain) {
    const auto oldSquad = SpawnSquad("Player/Soldier", 5);
    const auto units = oldSquad->Units();
    const auto enemy = SpawnDummy(Owner::Enemy, {0, 0, 8});
    // Killed this way the unit leaves nothing to revive, so the three revived below start at
    // units[1], in the order of their deaths.
    units[0]->Kill(false);
    for (int i = 1; i < 5; ++i) units[i]->TakeDamage(99);
    driver.Wait(2);
    ASSERT_EQ(verdicts, "lost");

    Registry().ReviveUnits(3);
    ASSERT_THAT(Registry().PlayerUnits(), ElementsAre(units[1], units[2], units[3]));
    UnitsSquad& squad = *units[1]->GetUnitsSquad();
    EXPECT_NE(&squad, oldSquad);
    EXPECT_EQ(squad.Leader(), units[1]);
    EXPECT_TRUE(units[1]->GetComponent<Collider>()->IsEnabled());
    driver.Wait(4);
    EXPECT_LT(enemy->CurrentHP(), DummyHealth - 3);

    squad.KillUnits(3);
    driver.Wait(0.2);
    // The second word shows that a revived side can be judged again.
    EXPECT_EQ(verdicts, "lostlost");
}

TEST_F(UnitsSystemTest, RevivingNobodyIsHarmless) {
    Spawn("Player/Soldier")->Kill(false);
    Registry().ReviveUnits(1);
    driver.Wait(1);
    EXPECT_THAT(Registry().PlayerUnits(), IsEmpty());
}

}  // namespace
}  // namespace Brackwater
