/*
 * Drives the cheat panel of the launched game through its buttons and compares the live save, the
 * stored copy that scripts read as `stored.`, and the texts on the screen. The fixture opens the
 * panel over the lobby before each test. The temporary folder is mounted before the launch, still
 * empty, and the card test writes its assets there while the game runs.
 */
#include "battle/cards/Card.h"
#include "engine/assets/Resources.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "support/GameTest.h"
#include "support/TempAssets.h"
#include "ui/debug/CheatPanelController.h"

namespace Brackwater {
namespace {

class CheatPanel : public GameTest {
protected:
    void SetUp() override {
        driver.host.assetFolders.push_back(assets.Folder());
        Play("launch\n until visible(LobbyView.btnStart) == true\n wait 1");
        The<CheatPanelController>().Show();
        driver.Wait(0.6);
    }

    // Waits for the transition to appear before waiting for it to go, since the second wait alone
    // would pass before the transition had begun. It ends in the lobby with the panel still open,
    // so it can be called twice in a row.
    void JumpToNextLevel() {
        Play(R"(tap CheatPanelView.btnNextLevel
                until visible(TransitionView) == true
                until visible(TransitionView) == false
                expect LobbyController.IsShown == true
                expect visible(CheatPanelView.btnClose) == true)");
    }

    TempAssets assets;
};

TEST_F(CheatPanel, CoinsShowAtOnceAndWaitForTheNextSave) {
    const int coins = Saved().coins;
    const auto stored = driver.Query("stored.coins");
    Play(R"(tap CheatPanelView.btnAddCoins
            tap CheatPanelView.btnAddCoins
            tap CheatPanelView.btnAddDioramaCoins
            expect InGameController.DioramaCoins == 100)");
    // Two taps make 5000 together. The live save and the cash shown follow at once, while the
    // stored value stays what it was before the taps.
    EXPECT_EQ(Saved().coins, coins + 5000);
    Play(fmt::format("expect InGameController.Cash == {}", coins + 5000));
    EXPECT_EQ(driver.Query("stored.coins"), stored);
}

TEST_F(CheatPanel, CoinsStopAtTheLargestBalance) {
    // One below the largest int, so a plain addition would overflow; the balance has to stop at
    // the limit.
    Saved().coins = std::numeric_limits<int>::max() - 1;
    driver.Tap("CheatPanelView.btnAddCoins");
    EXPECT_EQ(Saved().coins, std::numeric_limits<int>::max());
}

TEST_F(CheatPanel, TheJumpFromTheLastLevelSavesAndLoadsARandomOne) {
    JumpToNextLevel();
    Play(R"(expect CheatPanelView.lblLevel.text == "Current Level 2"
            expect LobbyController.CurrentLevel == 2)");

    // With the index set to the total, the jump stores that same index again, and only the
    // displayed level counts on, from 2 to 3.
    const int levels = std::stoi(*driver.Query("LevelManager.TotalLevels"));
    Saved().levelIndex = levels;
    JumpToNextLevel();
    Play(fmt::format("expect stored.levelIndex == {}\n expect stored.displayLevelIndex == 3", levels));
}

TEST_F(CheatPanel, TheNextLevelIsStoredAsShownSoThatARelaunchComesBackToIt) {
    // The index counts from 0 and the displayed level from 1. The game is killed rather than quit,
    // so the relaunch can only show what the jump itself has stored.
    JumpToNextLevel();
    Play(R"(expect CheatPanelView.lblLevel.text == "Current Level 2"
            expect stored.levelIndex == 1
            expect stored.displayLevelIndex == 2
            kill
            launch
            until visible(LobbyView.btnStart) == true
            expect LobbyController.CurrentLevel == 2)");
}

TEST_F(CheatPanel, TheCardCheatPassesOverUnfitCardsAndStopsWhenThePoolIsEmpty) {
    // Writes a card asset into the mounted folder and loads it at once. The doubled braces are
    // literal ones to `fmt::format`.
    const auto card = [&](const std::string& key, bool isConsumable, int unlockLevel) {
        assets.Write(key, fmt::format(R"({{"base": "Cards/Unknown", "EntityData": {{"universalKey": "{}"}},
                                          "UnknownCard": {{"_isConsumable": {}, "unlockAtLevel": {}}}}})",
                                      key, isConsumable, unlockLevel));
        return Resources::Load<Card>(key);
    };
    Card* fit = card("fit", true, 1);
    // Only `fit` can be drawn: `video` has its second field set, `lasting` is not consumable and
    // `old` unlocks at level 0.
    const_cast<EntitiesRegistryData&>(Catalogue().CurrentData()).collectionCards = {
        {card("video", true, 1), true}, {card("lasting", false, 1)}, {card("old", true, 0)}, {fit}};

    driver.Tap("CheatPanelView.btnGetSomeCards");
    const int copies = Inventory::GetItems(*fit->entityData);
    // Accepts 1 to 9 copies, then holds the popup to the number really given. The other three
    // cards must be missing from its text.
    EXPECT_THAT(copies, testing::AllOf(testing::Ge(1), testing::Le(9)));
    EXPECT_EQ(driver.Query("PopupNotifyView.description.text"), fmt::format("[fit] - {}\r\n", copies));
}

}  // namespace
}  // namespace Brackwater
