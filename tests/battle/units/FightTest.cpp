/*
 * Plays a whole battle between two prepared armies and records what happened in it, so that runs
 * can be compared by their seed. Fight relaunches the game, lets the squads form up, subscribes to
 * the deaths and only then gives the order to attack. While the driver runs, Observe collects the
 * kinds of events seen, until one side's end sets the verdict.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/projectiles/UnitShot.h"
#include "battle/units/squads/UnitCell.h"
#include "engine/physics/Collider.h"

namespace Brackwater {
namespace {

class FightTest : public BattleTest {
protected:
    struct Record {
        // Being a sorted set, it must be compared with names in alphabetical order.
        std::set<std::string> seen;
        // Empty while the fight lasts, which is also how the loop knows to go on.
        std::string verdict;
        std::string deaths;  // who fell where, in order
    };

    Record Fight(uint64_t seed) {
        // The seed is set between quitting and launching, so the new game runs on it from its
        // start.
        Relaunch([&] { driver.host.seed = seed; });
        const Object& armies = *Scenes::Load("Battle/Armies");
        driver.Wait(3);
        ExpectFormedUp();

        Record record;
        const auto noteDeath = [&](Unit& unit) {
            record.deaths += fmt::format("{} {} {}\n", unit.GetObject().Name(), unit.Position().x, unit.Position().z);
        };
        // Subscribed before the aggro, so that no death is missed.
        Registry().OnPlayerUnitDied.Add(noteDeath);
        Registry().OnEnemyUnitDied.Add(noteDeath);
        Registry().OnEnemyUnitsDied.Add([&] { record.verdict = "won"; });
        Registry().OnPlayerUnitsDied.Add([&] { record.verdict = "lost"; });

        Registry().EnableAggro();
        EXPECT_TRUE(driver.Until(
            [&] {
                Observe(record.seen);
                return !record.verdict.empty();
            },
            90));
        EXPECT_TRUE(Registry().UnitsOf(record.verdict == "won" ? Owner::Enemy : Owner::Player).empty());
        // A disabled collider is the sign that the trap was sprung; one look after the fight is
        // enough.
        if (!armies.Find("bearTrap")->GetComponent<Collider>()->IsEnabled()) record.seen.insert("trap");
        return record;
    }

    static void ExpectFormedUp() {
        for (const Owner side : {Owner::Player, Owner::Enemy}) {
            for (const Unit* unit : Registry().UnitsOf(side)) {
                // A unit without a cell has no place to compare with and is skipped.
                if (unit->GetUnitCell()) EXPECT_LT(Distance(unit->Position(), unit->GetUnitCell()->Position()), 0.11f);
            }
        }
    }

    static void Observe(std::set<std::string>& seen) {
        // The scene is searched only until the first shot has been found.
        if (!seen.contains("shot") && Scenes::FindComponent<UnitShot>()) seen.insert("shot");
        for (const Owner side : {Owner::Player, Owner::Enemy}) {
            for (const Unit* unit : Registry().UnitsOf(side)) {
                if (unit->Effects()->HasEffect(UnitEffectKind::Burn)) seen.insert("burn");
                if (unit->Effects()->HasEffect(UnitEffectKind::Freeze)) seen.insert("freeze");
                if (unit->GetUnitKind() == UnitKind::Charmed) seen.insert("charm");
            }
        }
    }
};

TEST_F(FightTest, TwoMixedArmiesFightToTheEndTheSameWayForTheSameSeed) {
    const Record first = Fight(1);
    EXPECT_THAT(first.seen, testing::ElementsAre("burn", "charm", "freeze", "shot", "trap"));
    // A different seed must change the deaths, or the equality below would prove nothing. This
    // fight also comes between the two equal ones, so anything it left behind would show there.
    EXPECT_NE(Fight(2).deaths, first.deaths);

    const Record again = Fight(1);
    EXPECT_EQ(again.verdict, first.verdict);
    EXPECT_EQ(again.deaths, first.deaths);
}

}  // namespace
}  // namespace Brackwater
