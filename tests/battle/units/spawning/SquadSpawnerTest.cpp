/*
 * Lets spawners bring out their squads and checks when this happens and how strong the units
 * become. A spawner acts on the first frame in which it is active, so the tests place it, set its
 * fields and only then step the world. The strengthening takes a little longer than the spawn,
 * hence the short waits before health or damage is read. Two further tests cover the search for
 * the nearest spawner and the random choice of units and squad sizes.
 */
#include "battle/units/spawning/SquadSpawner.h"

#include "battle/units/BattleTest.h"
#include "battle/units/spawning/SpawnerRandomizer.h"
#include "game/save/SaveSystem.h"

namespace Brackwater {
namespace {

class SquadSpawnerTest : public BattleTest {
protected:
    static SquadSpawner& Place(Vec3 position = {}) {
        return Instantiate(Template<SquadSpawner>("Spawners/Enemy"), position, Euler({0, 180, 0}));
    }
};

TEST_F(SquadSpawnerTest, SpawnsOnceWhenFirstActiveAndThenStrengthens) {
    SquadSpawner& spawner = Place({2, 0, 10});
    spawner.cardLevel = 3;
    spawner.Modificators = {.HealthMultiplier = 2, .DamageMultiplier = 0};
    spawner.GetObject().SetActive(false);
    driver.Step(5);
    EXPECT_FALSE(spawner.Spawned());

    spawner.GetObject().SetActive(true);
    driver.Step();
    const UnitsSquad& squad = *spawner.SpawnedSquad();
    ASSERT_EQ(squad.SquadSize(), squad.MaxSize());
    EXPECT_LT(Distance(squad.Leader()->Position(), {2, 0, 10}), 0.01f);
    // One unit dies between the spawn and the strengthening, which has to cope with the gap and
    // still reach the leader.
    squad.Units().back()->Kill(false);
    driver.Wait(0.2);
    // Health comes to 3 * 2 * 1.3 = 7.8 and damage to 1.3: the damage multiplier of 0 does not
    // wipe out the damage.
    EXPECT_FLOAT_EQ(squad.Leader()->CurrentHP(), 3 * 2 * 1.3f);
    EXPECT_FLOAT_EQ(squad.Leader()->Damage(), 1.3f);

    spawner.GetObject().SetActive(false);
    spawner.GetObject().SetActive(true);
    driver.Step(2);
    // One short of a full squad because of the unit killed above. A second spawn would add a whole
    // squad to the count.
    EXPECT_EQ(int(Registry().EnemyUnits().size()), squad.MaxSize() - 1);
}

TEST_F(SquadSpawnerTest, StrengtheningThatWasInterruptedGoesOnOnce) {
    SquadSpawner& spawner = Place();
    driver.Step();
    // The first pass switches the spawner off one frame after the spawn, before the strengthening
    // is done; the second does so after it. Applied twice, a factor of 1.1 would give 1.21.
    for (int showing = 0; showing < 2; ++showing) {
        spawner.GetObject().SetActive(false);
        spawner.GetObject().SetActive(true);
        driver.Wait(0.2);
        EXPECT_FLOAT_EQ(spawner.SpawnedSquad()->Leader()->Damage(), 1.1f);
    }
}

TEST_F(SquadSpawnerTest, LevelUpGrowsWithEveryTenLevelsAndNeverZeroes) {
    // Level 37 holds three full tens, hence the factor 3. Level 7 holds none, and a factor of 0
    // would leave a unit without health, so 1 is expected. The ogre grows ten times as fast as the
    // soldier.
    const std::tuple<int, const char*, float> cases[] = {{7, "Soldier", 1}, {37, "Soldier", 3}, {37, "Ogre", 30}};
    for (const auto& [level, name, factor] : cases) {
        // The level is saved before the step below, in which the squad is spawned and made
        // stronger.
        Saved().displayLevelIndex = level;
        SquadSpawner& spawner = Place();
        spawner.unitPrefab = &Template<Unit>(fmt::format("Units/Enemy/{}", name));
        spawner.squadSizeOverride = 1;
        spawner.LevelUp = 1;
        driver.Step();
        EXPECT_FLOAT_EQ(spawner.SpawnedSquad()->Leader()->CurrentHP(), spawner.unitPrefab->MaxHP() * factor) << level;
    }
}

TEST_F(SquadSpawnerTest, TheNearestSpawnerIsTheEarlierOfTwoEquallyNear) {
    Place({0, 0, 100});
    // The two at z = 200 are equally far from the point asked about, and the one at z = 100 is
    // farther off. The tie goes to the one placed first.
    const SquadSpawner& first = Place({-3, 0, 200});
    Place({3, 0, 200});
    EXPECT_EQ(Registry().GetNearestSpawner({0, 0, 999}), &first);
}

TEST_F(SquadSpawnerTest, TheRandomizerSizesBySmallLevelsAndSparesItsLastEntry) {
    auto& randomizer = Object::Create("randomizer").AddComponent<SpawnerRandomizer>();
    EXPECT_FALSE(randomizer.PickRandomUnit());
    for (const char* name : {"Soldier", "Knightmare", "Bear"}) {
        randomizer.RandomUnits.emplace_back(&Template<Unit>(fmt::format("Units/Enemy/{}", name)));
    }

    std::map<Unit*, std::set<int>> quantities;
    // So many draws make it all but certain that each possible size turns up. The sets drop
    // repeats and keep the sizes in ascending order, as ElementsAre expects.
    for (int i = 0; i < 200; ++i) {
        Unit* unit = randomizer.PickRandomUnit();
        quantities[unit].insert(randomizer.CurrentQuantity);
    }
    // Two of three units: the last entry is not drawn. The size is checked before the lookups
    // below, because `operator[]` would add a missing key.
    EXPECT_EQ(quantities.size(), 2u);
    EXPECT_THAT(quantities[randomizer.RandomUnits[0]], testing::ElementsAre(2, 5, 7, 10, 13));
    EXPECT_THAT(quantities[randomizer.RandomUnits[1]], testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace Brackwater
