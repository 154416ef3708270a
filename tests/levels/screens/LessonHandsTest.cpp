/*
 * Brings up the hands that guide a player through lessons, opens popups over each, and checks that
 * a hand hides exactly while its target is covered. A Lesson pairs the script that leads to a hand
 * with the popups to try there, and Check runs them one after another in the same game before it
 * quits. The popup helpers know how to open and close each popup, by taps or through its
 * controller. The gifts that open by themselves at launch need two launches on different days, so
 * they have a test of their own.
 */
#include <functional>

#include "support/ScreenTest.h"
#include "ui/shell/nointernet/NoInternetController.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

/// A popup that may open while a lesson points at something, and whether it covers that.
struct Popup {
    std::string name;
    std::function<void()> open;
    std::function<void()> close;
    // False for a popup that leaves the hand's target within reach; the hand must then stay
    // visible while the popup is up.
    bool covers = true;
};

/// A hand of a lesson: the script that brings it up, and the path of what shows it.
struct Lesson {
    std::string name;
    // Has to contain a launch and to end with the hand already out, since Check looks for it at
    // once.
    std::string setup;
    std::string hand;
    // Opened in this order in one game, so each has to be gone before the next one's turn.
    std::vector<Popup> popups;
};

/// Each lesson's hand keeps out of sight while a popup covers what it points at, and is back once the popup has gone.
class LessonHandsTest : public ScreenTest {
protected:
    // The paths are captured by value, because the popup is opened and closed long after this call
    // has returned.
    Popup Tapped(std::string name, std::string open, std::string close, bool covers = true) {
        return {name, [this, open] { Play("tap " + open); }, [this, close] { Play("tap " + close); }, covers};
    }

    Popup Offer() { return Tapped("offer", "NavBarView._banner.bannerButton", "OfferView._currentOffer._closeButton"); }
    // Whether the gifts cover the target depends on the lesson, so the caller says it.
    Popup Gifts(bool covers = true) {
        return Tapped("daily gifts", "DailyRewardsMenuButton", "DailyRewardsCanvasScreen.CloseButton", covers);
    }
    Popup Settings() { return Tapped("settings", "LobbyView.btnSettings", "SettingsView.btnClose"); }

    // The panel takes ten taps on one button to open, so it cannot be built with Tapped, which
    // plays a single tap.
    Popup Cheats() {
        const auto open = [this] {
            for (int tap = 0; tap < 10; ++tap) driver.Tap("LobbyView.btnCheat");
        };
        return {"cheat panel", open, [this] { Play("tap CheatPanelView.btnClose"); }};
    }

    // Goes through the controller and needs no button on the screen, so it serves in the lobby,
    // the collection and the battle alike.
    static Popup NoInternet() {
        return {"no internet", [] { The<NoInternetController>().Show(); }, [] { The<NoInternetController>().Hide(); }};
    }

    // There is nothing to close, so that step is empty. A toast covers nothing, so the hand is
    // expected in all three checks, whether or not the toast has gone by the last one.
    static Popup Toast() {
        return {"toast", [] { ShowToast("Not enough coins", ToastPlace::Middle); }, [] {}, false};
    }

    void Check(const Lesson& lesson) {
        SCOPED_TRACE(lesson.name);
        Play(lesson.setup);
        for (const Popup& popup : lesson.popups) {
            SCOPED_TRACE(popup.name);
            // Without this check, a hand that never came up would pass for one that the popup
            // hides.
            EXPECT_TRUE(IsShown(lesson.hand)) << "before it opens";
            popup.open();
            // The popup gets time to open before the hand is looked for, and the hand gets a
            // second to come back after the close.
            driver.Wait(0.8);
            EXPECT_EQ(IsShown(lesson.hand), !popup.covers) << "while it is up";
            popup.close();
            driver.Wait(1);
            EXPECT_TRUE(IsShown(lesson.hand)) << "once it has gone";
        }
        // The next lesson's script launches the game again, so this one has to end.
        driver.Quit();
    }

    // Any answer but true counts as hidden, so a hand that does not exist is hidden too.
    bool IsShown(const std::string& hand) { return driver.Query(fmt::format("visible({})", hand)) == "true"; }
};

// Saved values and remote settings come before the launch, so the lobby opens with them. Waiting
// until the transition has gone keeps the first check from running while the lobby is still coming
// in.
constexpr std::string_view Level7 = R"(set displayLevelIndex 7
                                       set coins 200
                                       remote OffersAB.useOffers true
                                       launch
                                       until LobbyController.IsShown == true
                                       until visible(TransitionView) == false
                                       wait 1)";

constexpr std::string_view Level21 = R"(set displayLevelIndex 21
                                        remote OffersAB.useOffers true
                                        launch
                                        until LobbyController.IsShown == true
                                        until visible(TransitionView) == false
                                        wait 1)";

TEST_F(LessonHandsTest, InTheLobby) {
    const Lesson lessons[] = {
        {"the power upgrade",
         std::string(Level7),
         "UnitUpgrade._btnUpgradePower._tutorialHand",
         {Offer(), Gifts(), Cheats(), NoInternet(), Toast()}},
        // The nav bar lies over the daily gifts, which leave it within reach.
        {"the Cards tab",
         std::string(Level21),
         "NavBarView._navBarButtons[3]._tutorialHand",
         {Offer(), Gifts(/*covers=*/false), Settings(), Cheats(), NoInternet(), Toast()}},
    };
    for (const Lesson& lesson : lessons) Check(lesson);
}

TEST_F(LessonHandsTest, InTheCollectionAndInBattle) {
    // Each of these four scripts extends the one before it and stops where the next hand should be
    // out.
    const std::string collection = std::string(Level21) + "\ntap NavBarView._navBarButtons[3]\nwait 1";
    const std::string choice = collection + "\ntap CollectionCardTutor._assignedCardContainer._btnCard\nwait 1";
    // The choice script leaves the first card's popup open. This one uses that card, picks and
    // uses the second, then picks the third and presses upgrade instead of use.
    const std::string upgrade = choice + R"(
        tap UpgradeOrUsePopup.useButtonWidget
        wait 1.5
        tap CollectionCardTutor._assignedCardContainer._btnCard
        wait 1
        tap UpgradeOrUsePopup.useButtonWidget
        wait 1.5
        tap CollectionCardTutor._assignedCardContainer._btnCard
        wait 1
        tap UpgradeOrUsePopup.upgradeButtonWidget
        wait 1)";
    // Takes the upgrade, closes its popup and uses the third card, after which the way back to the
    // lobby is all that is left to point at.
    const std::string backToLobby = upgrade + R"(
        tap UpgradeCardPopup._upgradeBlocks[0]._buttonTrigger
        wait 0.5
        tap UpgradeCardPopup._btnClosePopup
        wait 1
        tap CollectionCardTutor._assignedCardContainer._btnCard
        wait 1
        tap UpgradeOrUsePopup.useButtonWidget
        wait 1.5)";
    const Lesson lessons[] = {
        {"the first card",
         "launch\nuntil visible(LobbyView.btnStart) == true\nwait 1\ntap LobbyView.btnStart\nwait 1.5",
         "TutorialView",
         {NoInternet(), Toast()}},
        // The hint that a swipe turns the camera stays for three seconds of the second level's fight.
        {"the camera hint",
         "set levelIndex 1\nset displayLevelIndex 2\nlaunch\nuntil visible(LobbyView.btnStart) == true\nwait 1\n"
         "tap LobbyView.btnStart\nwait 1.5\nplay 0 player\nwait 1\nplay 0 player\n"
         "until visible(TutorialDragToMove) == true within 5",
         "TutorialDragToMove",
         {NoInternet()}},
        {"the guided tile", collection, "CollectionCardTutor._assignedCardContainer._tutorHand", {NoInternet()}},
        {"the choice", choice, "UpgradeOrUsePopup.tutorOnUseButton", {NoInternet()}},
        {"the upgrade", upgrade, "UpgradeCardPopup._upgradeButtonTutor", {NoInternet()}},
        {"the Lobby tab", backToLobby, "NavBarView._navBarButtons[2]._tutorialHand", {NoInternet(), Toast()}},
    };
    // Nothing carries over between lessons: the last one replays the whole path from its own
    // launch.
    for (const Lesson& lesson : lessons) Check(lesson);
}

// On a day with a gift due, the gifts open by themselves as the lesson begins.
TEST_F(LessonHandsTest, TheGiftsThatOpenAtLaunchHideThePowerHandUntilTheyClose) {
    // The first launch and quit happen two days before the second launch, by the scripted clock.
    // The collect button is then waited for without a tap, so the gifts have to open on their own.
    Play(R"(set displayLevelIndex 7
            set coins 200
            clock "2030-01-10 10:00:00"
            launch
            until LobbyController.IsShown == true
            quit
            clock "2030-01-12 10:00:00"
            launch
            until visible(DailyRewardsCanvasScreen.CollectRewardButton) == true
            wait 1)");
    const std::string hand = "UnitUpgrade._btnUpgradePower._tutorialHand";
    EXPECT_FALSE(IsShown(hand)) << "while the gift waits";
    Play("tap DailyRewardsCanvasScreen.CollectRewardButton\nwait 3");
    // Collecting the gift does not close the gifts, so the hand has to stay hidden until the close
    // button is tapped.
    EXPECT_FALSE(IsShown(hand)) << "once it is collected";
    Play("tap DailyRewardsCanvasScreen.CloseButton\nwait 1");
    EXPECT_TRUE(IsShown(hand)) << "once the gifts have closed";
}

}  // namespace
}  // namespace Brackwater
