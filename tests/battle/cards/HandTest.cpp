/*
 * Drives the hand, the lobby deck and the bonus-card picker by touches and short scripts, then
 * reads the result from CardsSystem, the save and the screen. A test first stores its remote and
 * saved values, then opens the lobby or a battle, which launches the game with them, and only then
 * acts. The layout test repeats this for several screens, levels and card counts. The last test
 * needs no game and checks the throw formulas against each other.
 */
#include "battle/cards/aiming/Ballistics.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardRail.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "levels/screens/offers/BattleOffers.h"
#include "support/GameTest.h"
#include "support/OnScreen.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HandTest : public GameTest {
protected:
    // The values are stored as levelIndex, so their order has to match the fixture's levels:
    // Picker is 1 and FourCards is 2.
    enum Level { Plain, Picker, FourCards };

    void OpenLobby(Level level = Plain) {
        // The fixture and the stored values have to be in place before Launch. A test that needs
        // more of them, such as a deck or tickets, stores them before it calls this.
        driver.UseFixture("hand");
        driver.Store("levelIndex", level);
        driver.Launch();
        Play("until visible(LobbyView.btnStart) == true\nwait 1");
    }

    void StartBattle(Level level = Plain) {
        OpenLobby(level);
        Play("tap LobbyView.btnStart\nwait 2");
    }

    /// The collection opens at level 3, with this deck saved.
    void OwnDeck(const std::string& deck, int shownLevel) {
        driver.remote.Set("CollectionUnlockLevel", "LevelIndex", 3);
        driver.Store("isCardsTutorialCompleted", 1);
        driver.Store("displayLevelIndex", shownLevel);
        driver.Store("deck", deck);
    }

    void AimAt(Vec3 point) {
        // The aimed point lies above the finger by the touch offset, so the finger goes that much
        // lower than the pixel of the point. This expects a card already lifted by a press that is
        // still held.
        const Vec2 pixel = Camera::Main()->WorldToScreenPoint(point);
        driver.Move(pixel - Vec2(0, PredictionSystem::TouchOffsetInPixels()));
        driver.Wait(0.1);
    }

    static CardsSystem& Hand() { return The<CardsSystem>(); }

    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const Card* card : Hand().CurrentCards()) keys.push_back(card->UniversalKey());
        return keys;
    }
};

TEST_F(HandTest, ATapOrALongEnoughDragSelectsAndASecondTapPutsBack) {
    StartBattle();
    EXPECT_THAT(Keys(), ElementsAre("times2", "bear", "swords"));

    const Vec2 start = driver.Locate("CardsSystem.CurrentCards[1]");
    driver.Press(start);
    // A drag of 175 is still too short and one of 181 is enough, so the threshold lies between the
    // two, measured from the press.
    driver.Move(start + Vec2(0, 175));
    EXPECT_FALSE(Hand().SelectedCard());
    driver.Move(start + Vec2(0, 181));
    EXPECT_EQ(Hand().SelectedCard(), Hand().CurrentCards()[1]);

    // Dropped on no unit, the card is handed back.
    AimAt({6, 0, 8});
    driver.Release();
    Play(R"(expect CardsSystem.SelectedCard == absent
            wait 1
            expect CardsSystem.CardsInHand == 3
            tap CardsSystem.CurrentCards[0]
            expect PredictionSystem.Enabled == true
            wait 1
            tap CardsSystem.CurrentCards[0]
            expect PredictionSystem.Enabled == false
            wait 1
            expect CardsSystem.CardsInHand == 3)");
}

TEST_F(HandTest, ALimitedCardLightsTheClosestUnitsAndResetEndsTheAiming) {
    StartBattle();
    const Vec2 start = driver.Locate("CardsSystem.CurrentCards[1]");
    driver.Press(start);
    driver.Move(start + Vec2(0, 300));

    const auto& army = The<UnitsSystem>().PlayerUnits();
    Targets nearestFirst(army.begin(), army.end());
    // Slightly off the unit, so that neighbours equally far from it do not tie and the sorted
    // order is definite.
    const Vec3 aim = army[3]->Position() + Vec3(0.3f, 0, 0.1f);
    std::ranges::sort(nearestFirst, {}, [&](Unit* unit) { return Distance(unit->Position(), aim); });
    AimAt(aim);

    const auto& highlighter = *Scenes::FindComponent<UnitsHighlighter>();
    EXPECT_THAT(highlighter.HighlightedUnits(), UnorderedElementsAre(nearestFirst[0], nearestFirst[1]));
    // The killed unit has to leave the highlight at once, with no frame in between, and no third
    // unit takes its place.
    nearestFirst[0]->Kill(false);
    EXPECT_THAT(highlighter.HighlightedUnits(), ElementsAre(nearestFirst[1]));

    // The finger is still down here: Reset alone has to end the aiming, and the release comes only
    // afterwards.
    Hand().Reset();
    EXPECT_FALSE(The<PredictionSystem>().Enabled());
    EXPECT_THAT(highlighter.HighlightedUnits(), testing::IsEmpty());
    driver.Release();
}

// The lifted card makes way for the ring while the finger brings the ring near it, and is back once the ring is clear.
TEST_F(HandTest, TheLiftedCardGivesWayToTheRingAndComesBackOnceItIsClear) {
    StartBattle();
    const Vec2 start = driver.Locate("CardsSystem.CurrentCards[1]");
    driver.Press(start);
    driver.Move(start + Vec2(0, 300));
    const Ref<Card> card = Hand().SelectedCard();
    ASSERT_TRUE(card);

    driver.Move(start, 0.3);  // the ring lies just above the finger
    driver.Wait(0.1);
    EXPECT_EQ(card->Alpha(), 0) << "with the ring under it";
    driver.Move(Screen::Size() / 2.0f, 0.3);
    driver.Wait(0.3);
    EXPECT_EQ(card->Alpha(), 1) << "with the ring in the middle of the screen";
    driver.Move(start, 0.3);
    driver.Wait(0.1);
    EXPECT_EQ(card->Alpha(), 0) << "with the ring back under it";
    driver.Release();
}

TEST_F(HandTest, AtTheUnlockLevelTheSavedDeckIsCutToThreeAndSavedInReverse) {
    OwnDeck("swords|bows|bear|times2|", 3);
    OpenLobby();
    // The four saved keys are cut to the first three, so times2 is dropped, and two random cards
    // fill the hand up to five. Written back last to first, swords, bows, bear become
    // "bear|bows|swords|".
    EXPECT_THAT(Keys(), ElementsAre("swords", "bows", "bear", "random", "random"));
    EXPECT_EQ(Saved().deck, "bear|bows|swords|");
}

TEST_F(HandTest, ConsumableCardsNeedACopyEachAndAreSpentAtTheStart) {
    OwnDeck("dragon|dragon|dragon|", 4);
    driver.Store("inventory_Card", std::string("dragon:2"));
    OpenLobby();
    // Two copies cover the first two dragons; the third has none left and shows as unknown.
    EXPECT_THAT(Keys(), ElementsAre("dragon", "dragon", "unknown", "random", "random"));

    Hand().ReplaceCardWithExisting(*Hand().GetFirstUnknownCard(), Instantiate(*Catalogue().FindCard("times5")));
    // The hand now begins with dragon, dragon, times5 and is written in reverse; the random cards
    // are not saved.
    EXPECT_EQ(Saved().deck, "times5|dragon|dragon|");
    Play("wait 1\ntap LobbyView.btnStart");
    EXPECT_EQ(Inventory::GetItems({EntityKind::Card, "dragon"}), 0);
    EXPECT_EQ(Hand().GetCardsCountWithoutRandomsAndUnknowns(), 5);
}

TEST_F(HandTest, StoppingTheShakeLandsAFlyingCardAndFreesTheNavBar) {
    OwnDeck("swords|", 4);
    OpenLobby();
    Hand().StartShakingDeck(true);
    Card& card = Instantiate(*Catalogue().FindCard("bows"));
    Hand().ReplaceCardWithExisting(*Hand().CurrentCards()[0], card);
    Hand().StopShakingDeck();
    // Checked with no frame in between: the card must already be seated in a rail instead of
    // finishing its flight.
    EXPECT_TRUE(card.GetComponentInParent<CardRail>());
    Play(R"(wait 1
            tap NavBarView._navBarButtons[1]
            until visible(LobbyView.btnStart) == false within 3)");
}

TEST_F(HandTest, PicksArePaidByNothingATicketAndAVideo) {
    driver.Store("tickets", 1);
    StartBattle(Picker);
    // Three cards in hand plus the free pick and the ticket pick make five. An unavailable video
    // shows the preloader, and an abandoned one adds nothing, so the count is still 5 after it.
    // The paid video makes six, the picker closes, and playing the first card brings the hand back
    // to five.
    Play(R"(tap CardsSystem.CurrentCards[0]
            expect CardsSystem.SelectedCard == absent
            expect CardPicker._header.Text == "Pick 3 bonus cards"
            tap CardPicker.Cards[0]
            wait 0.5
            tap CardPicker.Cards[0]
            expect stored.tickets == 0
            expect CardPicker._header.Text == "Pick 1 bonus card"
            video unavailable
            wait 0.5
            tap CardPicker.Cards[0]
            expect visible(CardDiscountContainer._preloader) == true
            video ready
            until visible(CardDiscountContainer._preloader) == false
            video abandoned
            tap CardPicker.Cards[0]
            wait 3
            expect CardsSystem.CardsInHand == 5
            video pays
            tap CardPicker.Cards[0]
            until visible(CardPicker._header) == false
            expect publisher contains reward_bonus_card
            wait 1
            play 0 player
            until CardsSystem.CardsInHand == 5)");
    EXPECT_THAT(Keys(), ElementsAre("bear", "swords", "bows", "dragon", "times5"));
}

TEST_F(HandTest, TheCardsLeftAfterAPickCloseUpAroundTheMiddle) {
    StartBattle(Picker);
    Play("tap CardPicker.Cards[0]");
    const auto& left = Hand().GetCardPicker().Cards();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0]->GetObject().LocalPosition().x, -left[1]->GetObject().LocalPosition().x, 0.01f);
    EXPECT_LT(left[0]->GetObject().LocalPosition().x, 0);
}

TEST_F(HandTest, APickerWithNothingLeftToTakeCloses) {
    driver.remote.Set("OffersAB", "forceSkipIts", true);
    StartBattle(Picker);
    // After one pick the picker has to close by itself with two cards untaken, and the hand must
    // be playable again: 3 + 1 picked - 1 played = 3.
    Play(R"(tap CardPicker.Cards[0]
            until visible(CardPicker._header) == false within 2
            play 0 player
            until CardsSystem.CardsInHand == 3 within 2)");
}

TEST_F(HandTest, AHandStaysSoundWithNothingToDrawAndCardsLeavingWhileItShakes) {
    StartBattle();

    // At the first level no random card is unlocked yet: the slot only goes.
    Saved().displayLevelIndex = 1;
    Hand().AddCard(*Catalogue().RandomCard(), false);
    Hand().ReplaceRandomCardsWithRandom();
    driver.Wait(0.5);
    EXPECT_THAT(Keys(), ElementsAre("times2", "bear", "swords"));

    // A card that leaves a shaking deck is shaken no more, nor is the one that is used.
    Hand().StartShakingDeck(false);
    // The two cards leave in different ways, one removed through the hand and one destroyed
    // outright, and both must drop out of the shaking. By the second line index 0 is already the
    // next card, bear, so swords is left.
    Hand().RemoveCard(*Hand().CurrentCards()[0]);
    Hand().CurrentCards()[0]->Destroy();
    driver.Wait(0.5);
    EXPECT_THAT(Keys(), ElementsAre("swords"));
    Hand().StopShakingDeck();

    // With no rail there is no first card to fit above the banner.
    const std::string placed = *driver.Query("CardsSystem._view.deckPositions[1].point.Object.Position");
    Hand().Reset().UpdateDeckGamePosition();
    EXPECT_EQ(driver.Query("CardsSystem._view.deckPositions[1].point.Object.Position"), placed);
}

/// The bonus-card picker on the portrait screens of a usual phone, of a tablet and of the narrowest phone.
class PickerLayoutTest : public HandTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // Only the screen is set here; the test launches the game itself, once for each of its four
    // cases, and the size has to be in place by then.
    void SetUp() override { UseScreen(GetParam()); }
};

// Levels deal three cards or four. From level 15 on the battle's offers stand beside the field while the first hand
// is played, and a picker of the first stage must leave them clear.
TEST_P(PickerLayoutTest, TheBoardHoldsEveryCardBelowItsHeaderAndCoversNothingElse) {
    constexpr float Margin = 32;
    for (const auto& [level, count] : {std::pair{Picker, 3}, {FourCards, 4}}) {
        for (const int shownLevel : {1, 15}) {
            SCOPED_TRACE(fmt::format("{} cards at level {}", count, shownLevel));
            driver.Store("displayLevelIndex", shownLevel);
            StartBattle(level);
            ASSERT_EQ(Hand().GetCardPicker().Cards().size(), size_t(count));
            Object& board = *Hand().GetCardPicker().GetObject().FindDescendant("board");
            const Rect panel = OnScreen(*board.GetComponent<UIWidget>());
            const Rect header = OnScreen(*board.Find("ribbon")->GetComponent<UIWidget>());
            const Rect covered = Extent(board);

            Rect screen = UIRoot::Main()->LocalRect();
            screen.min.x += Margin;
            screen.max.x -= Margin;
            EXPECT_TRUE(Holds(screen, covered));
            for (const Card* card : Hand().GetCardPicker().Cards()) {
                const Rect face = OnScreen(card->Widget());
                EXPECT_TRUE(Holds(panel, face));
                // y grows upwards: a card's top edge may touch the lower edge of the ribbon but
                // not pass it.
                EXPECT_LE(face.max.y, header.min.y);
            }

            std::vector<Object*> others;
            for (const Card* card : Hand().CurrentCards()) others.push_back(&card->GetObject());
            if (shownLevel >= 15) {
                // An inactive offer would let the overlap check below pass without proving
                // anything.
                EXPECT_TRUE(The<InGameRVCardController>().IsActive() && The<InGameRVAddUnitController>().IsActive());
                others.push_back(&The<InGameRVCardController>().View().btnFreeCard->GetObject());
                others.push_back(&The<InGameRVAddUnitController>().View().btnAddUnit->GetObject());
            }
            for (Object* other : others) {
                const Rect overlap = covered.Intersection(Extent(*other));
                EXPECT_TRUE(overlap.IsEmpty())
                    << other->Path() << " overlaps the board by " << overlap.Size().x << "x" << overlap.Size().y;
            }
            driver.Quit();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PickerLayoutTest,
                         testing::Values(ScreenSize{828, 1792}, ScreenSize{768, 1024}, ScreenSize{720, 1680}));

TEST(Ballistics, BothSolversAgreeOnAThrow) {
    const auto flight = Ballistics::CalculatePathWithHeight(10, 0, 5);
    // Over a distance of 10 with a peak of 5 and gravity of 9.81, rise and fall take sqrt(2 * 5 /
    // 9.81) = 1.01 seconds each, 2.02 together. The tangent of the angle is 4 * 5 / 10 = 2, which
    // gives 63.4 degrees.
    EXPECT_NEAR(flight.time, 2.02f, 0.01f);
    EXPECT_NEAR(glm::degrees(flight.angle), 63.4f, 0.1f);
    EXPECT_NEAR(Ballistics::CalculatePath(10, 0, flight.angle).speed, flight.speed, 1e-3f);
    // With no distance to cover the throw goes straight up: the angle must be exactly a quarter
    // turn in radians and not the result of a division by zero.
    EXPECT_FLOAT_EQ(Ballistics::CalculatePathWithHeight(0, -2, 0.01f).angle, Pi / 2);
}

}  // namespace
}  // namespace Brackwater
