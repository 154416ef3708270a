/*
 * Plays the lobby as a player would, with scripts that tap, wait and read properties by name, and
 * calls the controllers directly where a test needs a state or a number at once. The tests follow
 * the level strip, the ways out of the lobby, the hidden cheat panel and the currency bars.
 * OpenLobby and StartLevel take the saved and remote values that have to be in place before the
 * screen is looked at.
 */
#include "support/ScreenTest.h"

#include "game/save/SaveSystem.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/kit/NumberText.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

using LobbyTest = ScreenTest;

TEST_F(LobbyTest, TheStripMarksTheLevelWithinItsTen) {
    OpenLobby();
    // Levels count from 1, so the marked place is (level - 1) % 10: level 10 marks the last, 11
    // begins a new strip and 24 marks the fourth. The strip expected for 0 is the one that 24 has
    // just drawn, so keep those two in this order.
    const std::pair<int, std::string> cases[] = {
        {1, "A........."}, {10, "#########A"}, {11, "A........."}, {24, "###A......"}, {0, "###A......"}};
    for (const auto& [level, expected] : cases) {
        Saved().displayLevelIndex = level;
        The<LobbyController>().UpdateLevelProgress();
        std::string dots;
        // The number of the state picks the character: 0 a dot, 1 an A, 2 a hash. Renumbering the
        // states would break the expected strings.
        for (const auto& dot : The<LobbyController>().View().levelProgress->indicators)
            dots += ".A#"[int(dot->State())];
        EXPECT_EQ(dots, expected) << level;
    }
}

TEST_F(LobbyTest, TheFightButtonWaitsForItsBarAndAnswersThePressAndTheLobbyGoesAtOnce) {
    // The tap 0.4 seconds after the lobby appears is ignored, and 0.2 seconds later the press
    // alone starts the fight. The wait of 0.0167 is one frame at 60 a second, so an alpha of 0
    // after it leaves no room for a fade.
    Play(R"(set displayLevelIndex 10
            launch
            until LobbyController.IsShown == true
            wait 0.4
            tap LobbyView.btnStart
            expect LobbyController.IsShown == true
            wait 0.2
            press LobbyView.btnStart
            expect LobbyController.IsShown == false
            expect visible(NavBarView) == false
            expect CameraService.CurrentCameraType == Gameplay
            expect publisher contains ShowBanner
            wait 0.0167
            expect LobbyView.Alpha == 0
            expect CardsView.deckBackground.Alpha == 0)");
}

TEST_F(LobbyTest, TheOtherWaysOutFadeTheLobbyAtTheirOwnPace) {
    for (const char* exit : {"LobbyView.btnSettings", "NavBarView._navBarButtons[1]", "BattlePassView.btnLevelBadge"}) {
        SCOPED_TRACE(exit);
        OpenLobby("set displayLevelIndex 10\nremote BattlePassAB.IsEnabled true");
        // Still above 0.3 after a tenth of a second means the lobby fades here instead of
        // vanishing as it does for the fight button.
        Play(
            fmt::format("tap {}\nwait 0.1\nexpect LobbyView.Alpha > 0.3\nwait 0.5\nexpect LobbyView.Alpha == 0", exit));
        // The next way out needs a fresh launch, since this one has left the lobby for another
        // screen.
        driver.Quit();
    }
}

TEST_F(LobbyTest, AHandWithEmptySlotsCannotFightOnceTheCollectionIsOpen) {
    // At level 21 the cards tab is open, so a hand with empty slots holds the fight back: the
    // lobby stays and no game start is reported.
    StartLevel("set displayLevelIndex 21\nset isCardsTutorialCompleted 1");
    Play("expect LobbyController.IsShown == true");
    EXPECT_EQ(Calls("NotifyGameStarted"), 0);
}

TEST_F(LobbyTest, TheCheatPanelNeedsTenTapsWithinFiveSeconds) {
    OpenLobby();
    const auto tap = [this](int times) {
        for (int i = 0; i < times; ++i) driver.Tap("LobbyView.btnCheat");
    };
    // Eighteen taps in all, but the pause keeps ten of them from falling within five seconds. The
    // single tap after them is the tenth of the second group and opens the panel.
    tap(9);
    driver.Wait(5);
    tap(9);
    Play("expect CheatPanelController.IsActive == false");
    tap(1);
    Play("expect CheatPanelController.IsActive == true");
}

TEST_F(LobbyTest, TheBarsCloseUpWithoutGemsAndTicketsShowOnlyWhileThereAreSome) {
    OpenLobby("set tickets 3\nset coins 40");
    auto& inGame = The<InGameController>();
    // Where the tickets bar stands while gems are off. With gems on, the diorama cash bar takes
    // this height and tickets move below it, as y grows upwards.
    const float third = inGame.GetTicketsBarPosition().y;
    Play("expect visible(InGameView.gemsBar) == false\nexpect InGameView.ticketsBar.label.Text == 3");
    inGame.SetupGemCurrencyRemote(true);
    EXPECT_EQ(inGame.GetDioramaCashBarPosition().y, third);
    EXPECT_LT(inGame.GetTicketsBarPosition().y, third);

    // A ticket that comes while the bar is leaving brings it back.
    inGame.SetTickets(0);
    // Three frames let the bar start to leave without being gone.
    driver.Step(3);
    inGame.SetTickets(1);
    inGame.SetCash(140);
    // The cash label counts up from 40, so shortly after the change it must be strictly between 40
    // and 140.
    Play(R"(wait 0.1
            expect InGameView.cashBar.label.Text > 40
            expect InGameView.cashBar.label.Text < 140
            wait 1
            expect InGameView.cashBar.label.Text == 140
            expect visible(InGameView.ticketsBar.label) == true)");
    inGame.SetTickets(0);
    Play("wait 0.3\nexpect visible(InGameView.ticketsBar) == false");
}

// Rounding up would show more than there is.
TEST_F(LobbyTest, ABalanceOfSixFiguresShowsItsFirstThreeAndItsSize) {
    OpenLobby();
    // Below 100,000 the whole number is written and a fraction dropped, so -12.4 gives -12. From
    // there on three leading digits are kept, less any closing zeros after the point: 1,050,000 is
    // 1.05M, but 1,000,000 is 1M.
    for (const auto& [value, text] : {std::pair(99'999.0, "99999"),
                                      {-12.4, "-12"},
                                      {100'000.0, "100K"},
                                      {999'999.0, "999K"},
                                      {1'000'000.0, "1M"},
                                      {1'050'000.0, "1.05M"},
                                      {12'345'678.0, "12.3M"},
                                      {99'999'999.0, "99.9M"},
                                      {2'147'483'647.0, "2.14B"}}) {
        EXPECT_EQ(BalanceText(value), text);
    }
    auto& inGame = The<InGameController>();
    inGame.SetCash(12'345'678);
    Play("wait 2\nexpect InGameView.cashBar.label.Text == 12.3M");
    inGame.SetDioramaCoinsValue(87'654'321);
    // No wait here: the diorama value is shown at once, while the cash above needs time to count
    // up.
    Play("expect InGameView.dioramaCashBar.label.Text == 87.6M");
}

}  // namespace

}  // namespace Brackwater
