/*
 * Puts squads through moves, deaths, merges and changes of leader, and checks after each that
 * units, cells and leader still agree. ExpectSound holds that shared rule and compares the squad's
 * view with the grid's. Where objects are expected to vanish, the tests step a frame before they
 * look at the Ref.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/squads/UnitGrid.h"
#include "battle/units/squads/UnitsSquadExtension.h"

namespace Brackwater {
namespace {

class SquadTest : public BattleTest {
protected:
    /// The leader carries the squad and holds the first cell; each member holds a cell of its own, and no other is
    /// used.
    static void ExpectSound(UnitsSquad& squad) {
        const auto& cells = squad.GetComponent<UnitGrid>()->Cells();
        EXPECT_EQ(squad.GetObject().Parent(), &squad.Leader()->GetObject());
        // The squad's object sits exactly on its leader, so it travels along as the leader's
        // child.
        EXPECT_EQ(squad.GetObject().LocalPosition(), Vec3(0));
        EXPECT_EQ(squad.Leader()->GetUnitCell(), cells.front());

        std::set<const UnitCell*> held, used;
        for (const Unit* unit : squad.Units()) {
            EXPECT_EQ(unit->GetUnitsSquad(), &squad);
            EXPECT_EQ(unit->IsLeader(), unit == squad.Leader());
            // The insertion fails when two units share a cell.
            EXPECT_TRUE(held.insert(unit->GetUnitCell()).second);
        }
        for (const UnitCell* cell : cells) {
            if (cell->IsUsed()) used.insert(cell);
        }
        // Fails in both directions: for a unit whose cell is not marked as used, or is null, and
        // for a cell still marked after its unit has left.
        EXPECT_EQ(held, used);
    }
};

TEST_F(SquadTest, EveryFormationFormsUpAndFollowsItsLeader) {
    for (const char* formation : {"Crowd", "Circle", "Square", "Triangle"}) {
        SCOPED_TRACE(formation);
        const auto squad = SpawnSquad("Player/Soldier", 7, {}, formation);
        int arrivals = 0;
        squad->Move({0, 0, 12}, [&] { ++arrivals; });
        driver.Wait(5);

        ExpectSound(*squad);
        // The callback belongs to the order as a whole, so seven soldiers report one arrival.
        EXPECT_EQ(arrivals, 1);
        EXPECT_NEAR(squad->Leader()->Position().z, 12, 0.11f);
        for (const Unit* unit : squad->Units()) {
            EXPECT_LT(Distance(unit->Position(), unit->GetUnitCell()->Position()), 0.11f);
        }
        EXPECT_GT(squad->GetUnitsRadius(), 1.7f);
    }
}

TEST_F(SquadTest, TheSquadOutlivesLeaderAfterLeaderInOneFrame) {
    const auto squad = SpawnSquad("Enemy/Soldier", 6);
    // Taken before the killing, so that the indices keep naming the original members.
    const auto members = squad->Units();
    // Each victim is the leader at that moment, so the lead passes on four times before a frame
    // has run.
    for (int i = 0; i < 4; ++i) members[i]->Kill(false);
    driver.Step();

    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->Leader(), members[4]);
    ExpectSound(*squad);

    const Unit* recruit = Factory().CreateUnit(Template<Unit>("Units/Enemy/Soldier"), {.squad = squad});
    // The last survivor keeps its cell farther back, and the recruit fills the first gap behind
    // the leader.
    EXPECT_EQ(recruit->GetUnitCell(), squad->GetComponent<UnitGrid>()->Cells()[1]);

    // Asks for more deaths than the three units left, which must simply end the squad.
    squad->KillUnits(10);
    driver.Step();
    EXPECT_FALSE(squad);
    EXPECT_TRUE(Registry().EnemyUnits().empty());
}

TEST_F(SquadTest, MergingMovesEveryMemberAndEndsTheOldSquads) {
    const std::vector squads{SpawnSquad("Player/Soldier", 2), SpawnSquad("Player/Soldier", 4, {5, 0, 0}, "Circle"),
                             SpawnSquad("Player/Soldier", 4, {-5, 0, 0})};
    UnitsSquad& target = *UnitsSquadExtension::GetMostCrowdedSquad(squads);
    // The sizes are 2, 4 and 4; on a tie the earlier squad wins.
    ASSERT_EQ(&target, squads[1]);
    // The list also contains the target itself, which must neither be emptied nor ended.
    UnitsSquadExtension::MergeSquads(target, squads);
    driver.Step();

    EXPECT_FALSE(squads[0] || squads[2]);
    EXPECT_EQ(target.SquadSize(), 10);
    ExpectSound(target);
}

TEST_F(SquadTest, ALeaderWhoMovesLeavesItsSquadToTheOthers) {
    const auto from = SpawnSquad("Player/Soldier", 3);
    const auto to = SpawnSquad("Player/Soldier", 1, {5, 0, 0});
    Unit& mover = *from->Leader();
    to->AddUnit(mover);
    // Adding a unit to the squad it is already in must change nothing: 1 + 1 stays 2.
    to->AddUnit(mover);
    driver.Step();
    EXPECT_EQ(to->SquadSize(), 2);

    mover.TakeDamage(99);
    // The death concerns only the new squad; the old one already lost this unit when it moved and
    // must not count it out again.
    EXPECT_EQ(from->SquadSize(), 2);
    ExpectSound(*from);
    ExpectSound(*to);
}

TEST_F(SquadTest, ANewLeaderDisplacesTheOldOne) {
    const auto squad = SpawnSquad("Player/Soldier", 3, {}, "Circle");
    squad->AssignSquadLeader(*squad->Units()[2]);
    ExpectSound(*squad);
    // The new leader and the old one trade places within the grid, so no cell is added.
    EXPECT_EQ(squad->GetComponent<UnitGrid>()->TotalCells(), 3);
}

TEST_F(SquadTest, TheCopyOfALeaderCarriesNoSquad) {
    const auto squad = SpawnSquad("Player/Soldier", 2, {3, 0, 3});
    const Unit* copy = Factory().CreateUnit(*squad->Leader(), {.position = Vec3(9, 0, 9), .squad = squad});

    // The squad hangs below its leader's object, so a copy of the leader would bring a second
    // squad along unless it is removed.
    EXPECT_FALSE(copy->GetComponentInChildren<UnitsSquad>());
    EXPECT_EQ(copy->Position(), Vec3(9, 0, 9));
    ExpectSound(*squad);
}

TEST_F(SquadTest, AGridThatCannotGrowTakesNoMoreUnits) {
    const auto squad = SpawnSquad("Player/Soldier", 3, {}, "Base");
    EXPECT_EQ(squad->SquadSize(), 1);
    // The two units that found no cell must not remain on the battlefield either.
    EXPECT_EQ(Registry().PlayerUnits().size(), 1u);
}

TEST_F(SquadTest, RegroupingClosesTheGapsOfTheDead) {
    const auto squad = SpawnSquad("Player/Soldier", 4, {}, "Square");
    squad->Units()[1]->TakeDamage(99);
    squad->ClearDeadUnits(true);

    const auto& cells = squad->GetComponent<UnitGrid>()->Cells();
    // Without regrouping, the third soldier would now be second in the list but still hold the
    // third cell.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(squad->Units()[i]->GetUnitCell(), cells[i]);
    ExpectSound(*squad);
}

}  // namespace
}  // namespace Brackwater
