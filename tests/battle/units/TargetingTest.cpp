/*
 * Checks whom units choose to attack, when they keep or change that choice, and how orders given
 * in quick succession combine. The first test compares PointTree with a plain scan and needs no
 * game. The others launch the battle, give orders and let frames pass before they look, since
 * ChoiceOf reads the target two frames after the order. Exceptions are the direct queries to the
 * TargetIndex, which must be right at once.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/brain/UnitBrain.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/core/Random.h"

namespace Brackwater {
namespace {

TEST(PointTreeTest, FindsWhatAScanInRankOrderFinds) {
    // Few distinct places, so that ties are the rule.
    RandomStream random(7);
    const auto place = [&] { return Vec3(random.Range(-6, 7), 0, random.Range(-6, 7)); };
    std::vector<Vec3> points(500);
    std::ranges::generate(points, place);

    PointTree tree;
    for (int rank = 0; rank < std::ssize(points); ++rank) tree.Add(points[rank], rank);

    for (int query = 0; query < 300; ++query) {
        // The factor puts some queries between the points and others outside the area they cover.
        const Vec3 from = place() * 1.5f;
        // Refuses every fifth rank, a different set from query to query: query 7 refuses 2, 7, 12
        // and so on. The tree must therefore look past a nearer point that is refused.
        const auto accepts = [&](int rank) { return rank % 5 != query % 5; };
        int expected = -1;
        for (int rank = 0; rank < std::ssize(points); ++rank) {
            // Strictly nearer, so on a tie the lower rank stays, which the tree has to match.
            const bool isNearer = expected < 0 || SqrDistance(from, points[rank]) < SqrDistance(from, points[expected]);
            if (accepts(rank) && isNearer) expected = rank;
        }
        PointTree::Match match;
        tree.FindNearest(from, match, accepts);
        ASSERT_EQ(match.rank, expected);
    }
}

class TargetingTest : public BattleTest {
protected:
    // Has a lasting effect: the unit stays aggressive after the call. The result is null when
    // there is nobody to attack.
    IDamageable* ChoiceOf(Unit& unit) {
        unit.EnableAggro();
        driver.Step(2);
        return unit.GetUnitAttack()->CurrentTarget();
    }

    static StateType StateOf(const Unit& unit) { return unit.GetUnitBrain()->GetStateType(); }
};

TEST_F(TargetingTest, APreferredClassBeatsANearerTargetAndTheEarlierWinsATie) {
    const auto first = Spawn("Enemy/Soldier", {5, 0, 10});
    Spawn("Enemy/Hound", {-5, 0, 10});
    const auto archer = Spawn("Enemy/Archer", {0, 0, 30});
    const auto dragon = Spawn("Player/Dragon");

    // Soldier and hound are equally far from the origin, at (5, 10) and (-5, 10), so the one
    // spawned first is chosen.
    EXPECT_EQ(ChoiceOf(*Spawn("Player/Soldier")), first.Get());
    // The archer is almost three times as far away, but the dragon prefers its class.
    EXPECT_EQ(ChoiceOf(*dragon), archer.Get());

    archer->Kill(false);
    driver.Step();
    EXPECT_EQ(dragon->GetUnitAttack()->CurrentTarget()->GetUnitType(), UnitType::Melee);
}

TEST_F(TargetingTest, NeitherTheImmuneNorTheJustKilledAreChosen) {
    const auto chicken = Spawn("Player/Chicken");
    Spawn("Enemy/Wall", {0, 0, 4});
    // The wall is the only enemy, but a chicken cannot hurt it, so there is no target at all.
    EXPECT_EQ(ChoiceOf(*chicken), nullptr);

    const auto near = Spawn("Enemy/Soldier", {0, 0, 8});
    const auto far = Spawn("Enemy/Soldier", {0, 0, 9});
    // The side named is the one that looks for targets, so this index holds the enemies.
    TargetIndex& targets = Registry().TargetsFor(Owner::Player);
    EXPECT_EQ(targets.FindNearest(*chicken, UnitType::Default), near.Get());
    near->Kill(false);
    // No frame runs after the kill, so the index itself must already leave out the dead.
    EXPECT_EQ(targets.FindNearest(*chicken, UnitType::Default), far.Get());
}

TEST_F(TargetingTest, AUnitThatPicksItsOldTargetAgainFightsOn) {
    const auto soldier = Spawn("Player/Soldier");
    const auto dummy = SpawnDummy(Owner::Enemy, {0, 0, 2});
    soldier->EnableAggro();

    const std::function<void()> interruptions[] = {
        [&] { Registry().ResetAllTargets(); },
        [&] {
            soldier->Move({1, 0, 0});
            soldier->EnableAggro();
        },
    };
    for (const auto& interrupt : interruptions) {
        // Lets the attack get under way, so that there is something to interrupt.
        driver.Wait(1);
        interrupt();
        // Read after the interruption, so that only later blows count.
        const float health = dummy->CurrentHP();
        driver.Wait(2);
        EXPECT_LT(dummy->CurrentHP(), health);
    }
}

TEST_F(TargetingTest, ARepeatedOrderDoesNotRestartTheAttack) {
    const auto soldier = Spawn("Player/Soldier");
    const auto dummy = SpawnDummy(Owner::Enemy, {0, 0, 2});
    // Three seconds at 60 frames a second, enough for three blows of 1. If each order restarted
    // the attack, fewer would land.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        soldier->EnableAggro();
        driver.Step();
    }
    EXPECT_EQ(dummy->CurrentHP(), DummyHealth - 3);
}

TEST_F(TargetingTest, AForcedTargetIsKeptWhenTheOldOneDies) {
    const auto soldier = Spawn("Player/Soldier");
    const auto old = Spawn("Enemy/Soldier", {0, 0, 8});
    // Much nearer than the forced target, so a fresh choice after the death would fall on this
    // one.
    Spawn("Enemy/Soldier", {0, 0, 9});
    const auto forced = Spawn("Enemy/Soldier", {0, 0, 30});
    ASSERT_EQ(ChoiceOf(*soldier), old.Get());

    soldier->SetAttackTarget(*forced);
    old->Kill(false);
    driver.Step(2);
    EXPECT_EQ(soldier->GetUnitAttack()->CurrentTarget(), forced.Get());
}

TEST_F(TargetingTest, AfterTheKillTheLeaderStandsAndTheRestFormUp) {
    const auto squad = SpawnSquad("Player/Soldier", 2);
    const auto enemy = Spawn("Enemy/Soldier", {0, 0, 10});
    squad->StartAggro();
    ASSERT_TRUE(driver.Until([&] { return !enemy; }, 10));
    driver.Step(2);

    EXPECT_EQ(StateOf(*squad->Units()[0]), StateType::Idle);
    EXPECT_EQ(StateOf(*squad->Units()[1]), StateType::SquadFollow);
}

TEST_F(TargetingTest, AnArcherWalksToItsRangeAndNoFarther) {
    const auto archer = Spawn("Player/Archer");
    const auto dummy = SpawnDummy(Owner::Enemy, {0, 0, 30});
    archer->EnableAggro();
    driver.Wait(5);

    // Allows from 0.1 inside the bow's range to 1.1 beyond it.
    EXPECT_NEAR(Distance(archer->Position(), dummy->Position()), archer->BowAttackRange() + 0.5f, 0.6f);
    EXPECT_LT(dummy->CurrentHP(), DummyHealth);
}

TEST_F(TargetingTest, TheLastOrderOfAFrameWinsAndCarriesItsCallbacks) {
    const auto soldier = Spawn("Player/Soldier");
    std::string arrivals;
    soldier->Move({0, 0, -3}, [&] { arrivals += "dropped"; });
    soldier->Move({0, 0, 3}, [&] { arrivals += "a"; });
    // Joins the callback of the order still waiting instead of replacing it, hence "ab". The first
    // order was overruled within the same frame, and its callback went with it.
    soldier->SetMovingCallback([&] { arrivals += "b"; });
    EXPECT_TRUE(soldier->MovingCallback());

    driver.Wait(3);
    EXPECT_FALSE(soldier->MovingCallback());
    EXPECT_EQ(arrivals, "ab");
}

}  // namespace
}  // namespace Brackwater
