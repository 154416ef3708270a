/*
 * Checks that the save record and the stored settings agree in both directions, by planting keys
 * before Launch, reading the record and then looking at what Save writes back. Broken progress
 * must not stop the start, and card upgrades take a path of their own that needs no Save.
 */
#include "engine/assets/JsonFields.h"
#include "engine/host/StoredSettings.h"
#include "game/ServicesTest.h"

namespace Brackwater {
namespace {

using SaveSystemTest = ServicesTest;

TEST_F(SaveSystemTest, EveryFieldSurvivesInItsStoredForm) {
    using namespace std::string_literals;
    const std::string progress =
        R"({"progressVersionIndex":1,"levelsProgress":[{"levelId":"a","index":3,"region":"b","boss":false,"completed":true}]})";
    // The numbers from 11 to 30 differ from each other, so a value written under another field's
    // key shows. Flags are stored as 0 or 1, and the lists and the progress as text.
    const std::pair<std::string, SettingValue> stored[] = {
        {"enableSounds", 0},
        {"enableVibro", 0},
        {"levelIndex", 11},
        {"displayLevelIndex", 12},
        {"coins", 13},
        {"coinsEarned", 1.25f},
        {"gems", 14},
        {"tickets", 15},
        {"freeRvUnit", 16},
        {"freeRvCard", 17},
        {"leadboardPlace", 18},
        {"gameProgress", progress},
        {"upgradeIncomeLevel", 19},
        {"upgradePowerLevel", 20},
        {"currentDioramaIndex", 21},
        {"lastCompletedDioramaIndex", 22},
        {"currentDioramaValue", 23},
        {"dioramaCoins", 24},
        {"hasNewCards", 1},
        {"isCardsTutorialCompleted", 1},
        {"deck", "a|b|"s},
        {"merge_firstCard", "c"s},
        {"merge_SecondCard", "d"s},
        {"mergedCards", "e"s},
        {"battlePassCurrentID", 25},
        {"battlePassExp", 26},
        {"battlePassClaimedRewards", "1 0 1"s},
        {"unpaidLevelReward", 27},
        {"cardsTutorialItemsDone", 28},
        {"cardsTutorialUpgradeDone", 1},
        {"unshownLeadboardPlaces", 29},
        {"dioramaVisitLevel", 30},
    };
    for (const auto& [key, value] : stored) driver.Store(key, value);
    Launch();
    // Ties the table to the record: a field added to the record without a row here fails the test.
    EXPECT_EQ(ToJson(Value::Of(Saved())).AsObject().size(), std::size(stored));
    EXPECT_THAT(Saved().battlePassClaimedRewards, testing::ElementsAre(1, 0, 1));
    EXPECT_EQ(The<SaveSystem>().TryGetLevelProgressData("a")->index, 3);

    // What comes back can only have gone through the record.
    for (const auto& entry : stored) StoredSettings::DeleteKey(entry.first);
    // Save has to write even the fields that have not changed since the launch, since their keys
    // are gone by now.
    The<SaveSystem>().Save();
    driver.Step();
    for (const auto& [key, value] : stored) EXPECT_EQ(driver.Stored(key), value) << key;
}

TEST_F(SaveSystemTest, BrokenProgressWarnsAndKeepsTheDefault) {
    driver.Store("gameProgress", std::string("{oops"));
    Launch();
    // Exactly one warning is allowed, so a second complaint about the same text would fail as
    // well.
    EXPECT_THAT(log.Texts(LogType::Warning), testing::ElementsAre(testing::HasSubstr("game progress")));
    EXPECT_FALSE(Saved().HasSavedDeck());

    // Replaces the broken text with the default progress. The deck counts as saved from here on,
    // although no card was put in it.
    The<SaveSystem>().Save();
    EXPECT_EQ(StoredSettings::GetString("gameProgress"), R"({"progressVersionIndex":1,"levelsProgress":[]})");
    EXPECT_TRUE(Saved().HasSavedDeck());
}

TEST_F(SaveSystemTest, CardUpgradesAreStoredWithoutASave) {
    Launch();
    const EntityData& knight = MakeEntity("knight");
    // The call returns the level after the upgrade, so adding 1 twice gives 1 and then 2.
    EXPECT_EQ(Saved().AddCardUpgrade(knight, CardUpgradeKind::CardPowerUpgrade, 1), 1);
    EXPECT_EQ(Saved().AddCardUpgrade(knight, CardUpgradeKind::CardPowerUpgrade, 1), 2);
    // The frame is what brings the new level to the store, as Save is not called.
    driver.Step();
    Play("expect stored.cardUpgrade_knight == 2");
}

}  // namespace
}  // namespace Brackwater
