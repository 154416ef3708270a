/*
 * Checks how levels replace each other, how the next one is chosen and how a level finds its
 * parts. A load call returns before its level is there, so results are read in the loaded callback
 * or once the manager has stopped loading. One test needs no loading of its own: it asks the
 * location settings directly which location a level number falls on.
 */
#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "engine/assets/Resources.h"
#include "levels/LevelTest.h"
#include "levels/locations/LocationsSettings.h"

namespace Brackwater {
namespace {

using LevelManagerTest = LevelTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LevelManagerTest, EveryKindOfLevelReplacesEveryOtherAndLeavesNothingBehind) {
    OpenLobby(OneStageScene);
    const std::pair<Index, size_t> steps[] = {
        {OneStageScene, 4}, {TwoStages, 7}, {OneStageTemplate, 4}, {OneStageTemplate, 4}, {OneStageScene, 4}};
    for (const auto& [index, playerUnits] : steps) {
        const Ref<LevelContainer> old = &Level();
        // Held by Ref, which turns false when its object is destroyed; the check after the load
        // relies on that.
        const Ref<Object> litter = &Object::Create("made without a parent");
        std::vector<std::string> calls;
        Levels().UnloadCurrentAndLoad(index).OnLoaded([&] { calls.emplace_back("loaded"); });
        AwaitLoad();

        EXPECT_THAT(calls, ElementsAre("loaded"));
        EXPECT_FALSE(old || litter);
        EXPECT_EQ(Scenes::Roots().size(), 2u);
        EXPECT_EQ(Units().PlayerUnits().size(), playerUnits);
        EXPECT_EQ(Levels().LastLevelIsPrefab(), index != OneStageScene);
    }
    // Six loads, with the lobby's own, leave four entries: the three prefab levels in a row share
    // the scene that holds them.
    EXPECT_THAT(Levels().ScenesHistory(), ElementsAre("Levels/Test/OneStage", "Levels/Test/OneStage",
                                                      "Scenes/TemplateLevels", "Levels/Test/OneStage"));
}

TEST_F(LevelManagerTest, ALoadAskedForDuringAnotherWaitsForIt) {
    OpenLobby(OneStageScene);
    int stagesWhenLoaded = 0;
    Levels().Restart();
    // A few steps in, the restart is still loading when the second load is asked for. Its callback
    // must see the level with two stages, not the restarted one.
    driver.Step(8);
    Levels().LoadLevel(TwoStages).OnLoaded([&] { stagesWhenLoaded = Level().StagesCount(); });
    AwaitLoad();

    EXPECT_EQ(stagesWhenLoaded, 2);
    EXPECT_EQ(Scenes::FindComponents<LevelContainer>().size(), 1u);
}

TEST_F(LevelManagerTest, ABadIndexOrNameKeepsTheLevel) {
    OpenLobby(OneStageScene);
    const Ref<LevelContainer> level = &Level();
    // The campaign has indexes 0 to 3, so -1 and 4 lie just outside it. Of the three calls only
    // the unknown name may leave an error.
    Levels().UnloadCurrentAndLoad(-1).UnloadCurrentAndLoad(4).UnloadCurrentAndLoad("Levels/Nowhere", true);
    driver.Wait(1);

    EXPECT_TRUE(level);
    EXPECT_THAT(*driver.Query("log"), HasSubstr("Index of level out of bounds (4)."));
    EXPECT_THAT(driver.TakeUnexpectedErrors(), ElementsAre(HasSubstr("Levels/Nowhere")));
}

TEST_F(LevelManagerTest, PastThePresetTwoRandomLevelsTakeTurns) {
    // Index 4 is one past the preset levels, so levels are picked at random. With two to pick
    // from, never repeating the last means taking turns.
    OpenLobby(4);
    for (int i = 0; i < 5; ++i) {
        const std::string before = Levels().LastScene();
        Levels().UnloadCurrentAndLoadRandom();
        AwaitLoad();
        EXPECT_NE(Levels().LastScene(), before);
        EXPECT_THAT(Levels().LastScene(), HasSubstr("Levels/Test/"));
    }
}

TEST_F(LevelManagerTest, LocationsTakeTurnsAfterTheListedLevels) {
    OpenLobby(OneStageScene);
    LocationsSettings settings;
    settings.locations = {{.levelsIndexes = {0, 1, 2}}, {.levelsIndexes = {3, 4, 5}}, {}, {}};
    // Past the listed levels each location holds three: 7 to 9 fall on 0, 10 on 1, 18 on 3, and 19
    // is back at 0.
    const std::pair<int, int> locationByLevel[] = {{7, 0}, {9, 0}, {10, 1}, {18, 3}, {19, 0}, {1, 3}, {3, 1}};
    for (const auto& [level, location] : locationByLevel) {
        EXPECT_EQ(settings.GetLocationData(level), &settings.locations[location]) << level;
    }
    EXPECT_EQ(settings.TryGetLocationData(4), &settings.locations[1]);

    // An interval of 0 gives no location and one error.
    settings.switchLocationsInterval = 0;
    EXPECT_EQ(settings.GetLocationData(7), nullptr);
    EXPECT_EQ(driver.TakeUnexpectedErrors().size(), 1u);
}

TEST_F(LevelManagerTest, ALevelIsPutTogetherFromItsPartsAndASketch) {
    OpenLobby(OneStageScene);
    // The dealer is taken out of its field, and collecting must find the same one again in the
    // level.
    const Ref<CardsSpawner> dealer = std::exchange(Level().cardsSpawner, {});
    Level().CollectInfo();
    ASSERT_EQ(Level().cardsSpawner, dealer);

    Level().sceneObject = Resources::Load("Levels/Test/Sketch");
    Level().CollectInfoFromSceneObject();
    driver.Step(2);
    EXPECT_EQ(&dealer->levelDeck->GetObject(), Level().GetObject().Find("LevelDeck"));
    EXPECT_GT(Units().EnemyUnits().size(), 1u);
}

}  // namespace
}  // namespace Brackwater
