/*
 * Plays a battle's offers, the revive prompt, a level's constant message and a few battle widgets
 * in a running game, and checks what each gives, takes or shows. The setup passed to StartLevel or
 * OpenLobby fixes saved values, remote settings and how a video ends; Play then taps and waits,
 * and the results are read from controllers, stored values and the publisher's calls. Controllers
 * and views belong to the running game, so a test reaches for them only after it has opened a
 * level or the lobby. Tests that loop over cases quit the game in each pass, so that the next
 * starts from its own setup.
 */
#include "support/ScreenTest.h"

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "game/save/SaveSystem.h"
#include "game/startup/Game.h"
#include "game/utils/ObjectFactory.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/message/ConstantMessageComponent.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/screens/revive/ReviveController.h"
#include "levels/screens/tutorials/TutorialHands.h"
#include "levels/screens/widgets/BattleWidgets.h"

namespace Brackwater {
namespace {

using BattleOffersTest = ScreenTest;

// One free use and one ticket are set, so three taps on the unit offer go through all three ways
// to pay. The first tap leaves the ticket at 1, the second takes it to 0, and the publisher is not
// called before the third.
TEST_F(BattleOffersTest, AFreeUseGoesBeforeATicketAndATicketBeforeAVideo) {
    StartLevel("set displayLevelIndex 15\nset freeRvUnit 1\nset tickets 1");
    const size_t units = The<UnitsSystem>().PlayerUnits().size();
    // The card offer is watched as well, since both offers draw on the same tickets: its button
    // shows the ticket while one is left, and the video sign as soon as the unit offer has used it
    // up.
    Play(R"(tap InGameRVAddUnitView.btnAddUnit
            expect stored.freeRvUnit == 0
            expect stored.tickets == 1
            expect visible(InGameRVCardView.btnFreeCard.sprTicket) == true
            tap InGameRVAddUnitView.btnAddUnit
            expect stored.tickets == 0
            expect visible(InGameRVCardView.btnFreeCard.sprRV) == true
            expect publisher lacks reward_ingame_add_unit
            tap InGameRVAddUnitView.btnAddUnit
            wait 1
            expect publisher contains reward_ingame_add_unit)");
    // Each way of paying gives the same number of units: with an amount of 2, an army of 5 would
    // grow to 5 + 3 * 2 = 11.
    EXPECT_EQ(The<UnitsSystem>().PlayerUnits().size(), units + 3 * The<InGameRVAddUnitController>().View().unitsAmount);
}

TEST_F(BattleOffersTest, TheCardOfferGoesAfterItsVideoPaidOrNot) {
    for (const auto& [outcome, added] : {std::pair{"pays", 1}, {"abandoned", 0}}) {
        StartLevel(fmt::format("set displayLevelIndex 15\nvideo {}", outcome));
        // Counted before the tap, so that the check is on the one card gained or not, whatever the
        // size of the dealt hand.
        const int cards = The<CardsSystem>().CardsInHand();
        Play("tap InGameRVCardView.btnFreeCard\nwait 1\nexpect visible(InGameRVCardView) == false");
        EXPECT_EQ(The<CardsSystem>().CardsInHand(), cards + added) << outcome;
        driver.Quit();
    }
}

TEST_F(BattleOffersTest, NothingIsSpentOnWhatCannotBeGiven) {
    OpenLobby("set displayLevelIndex 15\nset tickets 1");
    // Both offers are made impossible while the lobby is still open, so that they are so from the
    // battle's start: no card is left to give, and an army of nothing but cannons leaves the unit
    // offer nothing to add. The one ticket must then outlast a tap on each button.
    The<InGameRVCardController>().View().availableCards.clear();
    for (Unit* unit : The<UnitsSystem>().PlayerUnits()) unit->SetUnitKind(UnitKind::Cannon);
    Play(R"(tap LobbyView.btnStart
            wait 1
            tap InGameRVCardView.btnFreeCard
            tap InGameRVAddUnitView.btnAddUnit
            expect stored.tickets == 1)");
}

TEST_F(BattleOffersTest, BothButtonsStopLoadingWhenAVideoComes) {
    StartLevel(
        "set displayLevelIndex 14\nvideo unavailable\nremote "
        "ExtraCardBeforeBattle.MinLevelForShowExtraCardBeforeBattle 14");
    Play("expect visible(InGameRVAddUnitView) == false\nexpect InGameRVCardView.btnFreeCard.IsLoading == true");
    // At level 14 only the card offer is out, already waiting for a video. The saved level goes up
    // to 15 before the unit offer is shown by hand, so that both buttons wait at the same time.
    ++Saved().displayLevelIndex;
    The<InGameRVAddUnitController>().Show();
    // Only the unit button is waited for. The card button is checked with no further wait, so one
    // ready video has to free both.
    Play(R"(video ready
            until InGameRVAddUnitView.btnAddUnit.IsLoading == false
            expect InGameRVCardView.btnFreeCard.IsLoading == false)");
}

// An offer stores what it takes in the frame in which it gives. A quit or a kill ends the battle as a restart does: the
// relaunch is the level's lobby, and gives back nothing and takes nothing again. A video cut before it pays takes
// nothing.
TEST_F(BattleOffersTest, AGameEndedAfterAnOfferNeitherGivesBackNorTakesAgain) {
    // Each pass is three runs of the game: the first takes offers and is ended, the second asks
    // for a video and is ended before it pays, and the third only counts the army.
    for (const char* end : {"quit", "kill"}) {
        StartLevel("set displayLevelIndex 15\nset freeRvUnit 1\nset freeRvCard 1\nset tickets 1\nvideo pays");
        const size_t units = The<UnitsSystem>().PlayerUnits().size();
        const int cards = The<CardsSystem>().CardsInHand();
        // The taps use up the free unit, the free card and then the ticket, in that order, which
        // leaves nothing for the next run.
        Play(fmt::format(R"(tap InGameRVAddUnitView.btnAddUnit
                            tap InGameRVCardView.btnFreeCard
                            wait 1
                            tap InGameRVAddUnitView.btnAddUnit
                            {})",
                         end));
        // Read after the game has ended, so a value that was taken in memory but not stored would
        // show up here.
        for (const char* key : {"freeRvUnit", "freeRvCard", "tickets"})
            EXPECT_EQ(driver.Query(fmt::format("stored.{}", key)), "0") << key << " after a " << end;

        StartLevel("video asks");
        // The counts are those from before the offers, because the added units and card went with
        // the battle. The video signs on both buttons then show that no free use and no ticket
        // came back.
        EXPECT_EQ(The<UnitsSystem>().PlayerUnits().size(), units) << end;
        EXPECT_EQ(The<CardsSystem>().CardsInHand(), cards) << end;
        Play(fmt::format(R"(expect visible(InGameRVAddUnitView.btnAddUnit.sprRV) == true
                            expect visible(InGameRVCardView.btnFreeCard.sprRV) == true
                            tap InGameRVAddUnitView.btnAddUnit
                            wait 0.5
                            expect publisher contains reward_ingame_add_unit
                            {})",
                         end));
        StartLevel();
        EXPECT_EQ(The<UnitsSystem>().PlayerUnits().size(), units) << "after a video cut by a " << end;
        driver.Quit();
    }
}

using ReviveTest = ScreenTest;

TEST_F(ReviveTest, ItReportsOneOutcome) {
    struct Case {
        const char* setup;
        const char* script;
        const char* outcome;
    };
    // A row's setup runs after the tickets are set to 0, so the first row's 2 holds; of its two
    // taps only one may pay, which leaves 2 - 1 = 1. The row without a tap expects the prompt to
    // cancel itself. With no video to be had, a tap decides nothing even after five seconds, and
    // the cancel button still ends the prompt.
    const Case cases[] = {
        {"set tickets 2", "tap ReviveView.btnRevive\ntap ReviveView.btnRevive\nexpect stored.tickets == 1", "revived"},
        {"remote OffersAB.forceSkipIts true", "tap ReviveView.btnRevive", "revived"},
        {"video abandoned", "tap ReviveView.btnRevive", "cancelled"},
        {"", "wait 3", "cancelled"},
        {"video unavailable", "tap ReviveView.btnRevive\nwait 5", ""},
        {"video unavailable", "tap ReviveView.btnRevive\ntap ReviveView.btnCancel", "cancelled"},
    };
    for (const Case& each : cases) {
        OpenLobby(fmt::format("set tickets 0\n{}", each.setup));
        // Outcomes are appended, so a second report would read revivedrevived and fail. The
        // handlers hold this string by reference, and the game is quit before the string goes out
        // of scope.
        std::string outcome;
        auto& revive = The<ReviveController>();
        // Listeners added earlier are removed, so that an outcome reaches the test's handlers
        // alone.
        revive.OnRevive.Clear();
        revive.OnReviveCancelled.Clear();
        revive.OnRevive.Add([&] { outcome += "revived"; });
        revive.OnReviveCancelled.Add([&] { outcome += "cancelled"; });
        revive.Show();
        Play(fmt::format("wait 0.5\n{}\nwait 0.5", each.script));
        EXPECT_EQ(outcome, each.outcome) << each.setup << ": " << each.script;
        driver.Quit();
    }
}

using ConstantMessageTest = ScreenTest;

TEST_F(ConstantMessageTest, ItStaysUntilEveryStageIsWon) {
    driver.UseFixture("message");
    OpenLobby();
    LevelContainer& level = *LevelContainer::Instance();
    ObjectFactory::Create("Message", &level.GetObject());
    Play("wait 0.1\ntap LobbyView.btnStart\nwait 1\nexpect ConstantMessageView.lblMessage.Text == OK");

    level.Abandon();
    // The death of the enemies must not take the message away; it goes once the level as a whole
    // is reported complete.
    The<UnitsSystem>().OnEnemyUnitsDied();
    Play("wait 1\nexpect visible(ConstantMessageView) == true");
    level.levelCompletion->OnLevelComplete();
    Play("wait 1\nexpect visible(ConstantMessageView) == false");
}

class BattleWidgetsTest : public ScreenTest {
protected:
    // Builds the widget from the asset that its TypeName picks. The lobby is opened first because
    // the in-game view has to exist to be the parent.
    template <class T>
    T& Create() {
        OpenLobby();
        return *ObjectFactory::Create<T>(fmt::format("UI/BattleWidgets/{}", T::TypeName),
                                         &The<InGameController>().View().GetObject());
    }
};

TEST_F(BattleWidgetsTest, TheBuyButtonSellsOnlyWhenReadyAndNagsAfterItsCooldown) {
    auto& button = Create<ButtonBuyCard>();
    int bought = 0;
    int expired = 0;
    button.EventBuy.Add([&] { ++bought; });
    button.EventCooldownExpired.Add([&] { ++expired; });
    button.Show();
    Play("wait 0.5\ntap ButtonBuyCard");
    button.SetState(ButtonBuyState::Add);
    Play("tap ButtonBuyCard");
    // Two taps, one before the Add state and one in it, make a single sale.
    EXPECT_EQ(bought, 1);

    button.SetState(ButtonBuyState::Cooldown);
    ASSERT_TRUE(driver.Until([&] { return expired > 0; }, 1.1));
    // Once the cooldown is over, the event comes again in each frame: the one that ended the wait
    // and three more steps make 1 + 3 = 4.
    driver.Step(3);
    EXPECT_EQ(expired, 4);
}

TEST_F(BattleWidgetsTest, TheCrossHairJumpsOutAndCloses) {
    auto& sight = Create<CrossChair>();
    const CrossChair::Item& mark = sight.items.front();
    // The jump outwards is immediate, with no frame in between, while the way back takes the
    // animation's time; the extra 0.05 seconds leave room for its last frame.
    sight.ShotAnimation();
    EXPECT_EQ(mark.transform->LocalPosition(), mark.outPos);
    driver.Wait(sight.animationTime + 0.05);
    EXPECT_EQ(mark.transform->LocalPosition(), mark.defaultPos);
}

TEST_F(BattleWidgetsTest, AHandWithoutWayPointsIsReportedOnce) {
    OpenLobby();
    // The component sits on a bare object with no way points set. Five frames pass, so an error
    // raised in each of them would be counted five times.
    Object::Create("hand", &The<InGameController>().View().GetObject()).AddComponent<TutorialDragToMove>();
    driver.Step(5);
    EXPECT_EQ(driver.TakeUnexpectedErrors().size(), 1u);
}

}  // namespace

}  // namespace Brackwater
