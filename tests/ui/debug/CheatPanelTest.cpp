#include "game/save/SaveSystem.h"
#include "support/GameTest.h"
#include "ui/debug/CheatPanelController.h"

namespace Brackwater {
namespace {

class CheatPanel : public GameTest {
protected:
    void SetUp() override {
        Play("launch\n until visible(LobbyView.btnStart) == true\n wait 1");
        The<CheatPanelController>().Show();
        driver.Wait(0.6);
    }

    void JumpToNextLevel() {
        Play(R"(tap CheatPanelView.btnNextLevel
                until visible(TransitionView) == true
                until visible(TransitionView) == false
                expect LobbyController.IsShown == true
                expect visible(CheatPanelView.btnClose) == true)");
    }
};

TEST_F(CheatPanel, CoinsShowAtOnceAndWaitForTheNextSave) {
    const int coins = Saved().coins;
    const auto stored = driver.Query("stored.coins");
    Play(R"(tap CheatPanelView.btnAddCoins
            tap CheatPanelView.btnAddCoins
            tap CheatPanelView.btnAddDioramaCoins
            expect InGameController.DioramaCoins == 100)");
    EXPECT_EQ(Saved().coins, coins + 5000);
    Play(fmt::format("expect InGameController.Cash == {}", coins + 5000));
    EXPECT_EQ(driver.Query("stored.coins"), stored);
}

TEST_F(CheatPanel, TheJumpFromTheLastLevelSavesAndLoadsARandomOne) {
    JumpToNextLevel();
    Play(R"(expect CheatPanelView.lblLevel.text == "Current Level 2"
            expect LobbyController.CurrentLevel == 2)");

    const int levels = std::stoi(*driver.Query("LevelManager.TotalLevels"));
    Saved().levelIndex = levels;
    JumpToNextLevel();
    Play(fmt::format("expect stored.levelIndex == {}\n expect stored.displayLevelIndex == 3", levels));
}

    Saved().displayLevelIndex = 1'000'000;
    Play(R"(tap CheatPanelView.btnGetSomeCards
            expect PopupNotifyView.description.text contains "no cards left")");
}

}  // namespace
}  // namespace Brackwater
