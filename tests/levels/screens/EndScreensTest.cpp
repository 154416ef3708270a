/*
 * Reaches the debriefing and the game over screen by shortcuts, without a fight, and checks what
 * their buttons store, which ads they bring and where they lead. Win and Lose take a setup script
 * and leave the screen open; the tests then press its buttons and read saved values, mostly once
 * the lobby is back. Whatever needs the debriefing's view, such as fixing the roller's factor, has
 * to come after Win.
 */
#include "support/ScreenTest.h"

#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/screens/debriefing/DebriefingController.h"
#include "levels/screens/gameover/GameOverController.h"

namespace Brackwater {
namespace {

class DebriefingTest : public ScreenTest {
protected:
    void Win(std::string_view setup = {}) {
        StartLevel(setup);
        LevelContainer::Instance()->levelCompletion->CompleteLevel();
        Play("until visible(DebriefingView.btnNext) == true within 10\nwait 0.5");
    }

    // Leaves the roller a single band, so the factor is the same wherever the needle stands at the
    // tap.
    static void FixFactor(float factor) { The<DebriefingController>().View().roller->factors = {{360, factor}}; }
};

// The plain reward is 50 coins: 50 * 2.25 = 112.5, of which 112 are paid, and 7 + 112 = 119. The
// kill follows the tap without a wait, so the ticket, the coins and both level indices must be
// stored by then.
TEST_F(DebriefingTest, TheTicketTheCoinsAndTheWinAreStoredTogether) {
    Win("set tickets 2\nset coins 7");
    FixFactor(2.25f);
    Play(R"(tap DebriefingView.btnClaim
            kill
            expect stored.tickets == 1
            expect stored.coins == 119
            expect stored.levelIndex == 1
            expect stored.displayLevelIndex == 2
            expect publisher contains "\"level\":\"1\",\"itemName\":\"main_coins\"")");
}

TEST_F(DebriefingTest, AVideoMultipliesOnlyWhenItIsWatched) {
    // The watched video gives 50 * 1.5 = 75 coins; the abandoned one still leaves the plain 50.
    for (const auto& [outcome, coins] : {std::pair{"pays", 75}, {"abandoned", 50}}) {
        Win(fmt::format("set coins 0\nvideo {}", outcome));
        FixFactor(1.5f);
        driver.Tap("DebriefingView.btnClaim");
        AwaitLobby();
        EXPECT_EQ(Saved().coins, coins) << outcome;
        driver.Quit();
    }
}

TEST_F(DebriefingTest, ARefusedClaimLeavesTheScreenWorkingAndATinyRewardStillLeadsOn) {
    Win("video unavailable\nremote DebriefingCoinsReward.RewardValue 7");
    // With no video to be had, the claim button is still loading and a tap on it brings only a
    // notice. The needle has to go on moving, and the next button must still pay the plain 7
    // coins.
    Play(R"(expect DebriefingView.btnClaim.IsLoading == true
            tap DebriefingView.btnClaim
            expect PopupNotifyController.IsActive == true
            expect DebriefingView.roller.IsAnimate == true
            tap DebriefingView.btnNext)");
    AwaitLobby();
    Play("expect stored.coins == 7\nexpect LobbyController.CurrentLevel == 2");
}

TEST_F(DebriefingTest, InterstitialsGoByTheWonLevel) {
    struct Case {
        int level;
        bool isAfter;
        const char* button;
        // Counted while the debriefing is up; the count in the lobby includes these.
        int before;
        int inAll;
    };
    // With the setting off, level 9 brings no ad and level 10 brings one before the debriefing.
    // With it on, level 10 brings none and level 11 brings one on the way to the lobby, unless the
    // player leaves by the claim button.
    const Case cases[] = {{9, false, "btnNext", 0, 0},
                          {10, false, "btnNext", 1, 1},
                          {10, true, "btnNext", 0, 0},
                          {11, true, "btnNext", 0, 1},
                          {11, true, "btnClaim", 0, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.level, each.isAfter, each.button));
        // Without diorama coins the next level opens on the lobby, not on the diorama.
        Win(fmt::format(
            "set displayLevelIndex {}\nset dioramaCoins 0\nremote AdFrequency.InterstitialAfterDebriefing {}",
            each.level, each.isAfter));
        EXPECT_EQ(Calls("inter_level_between"), each.before);
        driver.Tap(fmt::format("DebriefingView.{}", each.button));
        AwaitLobby();
        EXPECT_EQ(Calls("inter_level_between"), each.inAll);
        driver.Quit();
    }
}

TEST_F(DebriefingTest, TheNeedleSweepsEveryBand) {
    Win();
    std::set<float> factors;
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        factors.insert(The<DebriefingController>().View().roller->GetFactor());
    }
    // The set is sorted and holds each factor once, so this fails on a band missed within the 120
    // frames as well as on an unexpected factor.
    EXPECT_THAT(factors, testing::ElementsAre(2, 3, 5));
}

TEST_F(DebriefingTest, PastTheLastLevelTheIndexMarksRandomLevels) {
    Win("set levelIndex 5000");
    driver.Tap("DebriefingView.btnNext");
    AwaitLobby();
    // The win does not count on to 5001: the index comes down to the number of levels.
    EXPECT_EQ(driver.Query("stored.levelIndex"), driver.Query("LevelManager.TotalLevels"));
}

class GameOverTest : public ScreenTest {
protected:
    // Shows the screen directly, on a level that was not lost. The earned coins carry a fraction,
    // which the label drops: 37.9 reads as +37.
    void Lose(std::string_view setup = {}) {
        StartLevel(setup);
        Saved().coinsEarned = 37.9f;
        The<GameOverController>().Show();
        driver.Wait(1);
    }
};

TEST_F(GameOverTest, ASkipPassesTheLevelOnlyWhenItIsPaid) {
    struct Case {
        const char* setup;
        int level;
        int interstitials;
    };
    // A ticket goes before a video, so the abandoned video of the first row does not matter. The
    // last row pays nothing, so it stays on level 1 and gets the interstitial; the earned coins
    // are cleared in every row.
    for (const Case& each :
         {Case{"set tickets 1\nvideo abandoned", 2, 0}, {"video pays", 2, 0}, {"video abandoned", 1, 1}}) {
        SCOPED_TRACE(each.setup);
        Lose(fmt::format("set displayLevelIndex 1\n{}", each.setup));
        driver.Tap("GameOverView.btnSkip");
        AwaitLobby();
        Play(fmt::format(
            "expect stored.displayLevelIndex == {}\nexpect stored.tickets == 0\nexpect stored.coinsEarned == 0",
            each.level));
        EXPECT_EQ(Calls("inter_level_fail"), each.interstitials);
        driver.Quit();
    }
}

TEST_F(GameOverTest, WithoutAVideoTheRestartStillComesAndWorks) {
    Lose("video unavailable");
    // The restart button is still hidden after the first second. It has to be there a second after
    // the skip was tapped in vain, or the player would be stuck on this screen.
    Play(R"(expect GameOverView.lblEarnedCoins.Text == "+37"
            expect visible(GameOverView.btnRestart) == false
            tap GameOverView.btnSkip
            wait 1
            tap GameOverView.btnRestart)");
    AwaitLobby();
    Play("expect stored.displayLevelIndex == 1\nexpect visible(GameOverView) == false");
}

}  // namespace

}  // namespace Brackwater
