#include "battle/cards/hand/CardsSystem.h"
#include "engine/ui/UILabel.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/screen/CollectionView.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"
#include "support/OnScreen.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

constexpr float LeastTouchTarget = 96;
constexpr float LeastTextMargin = 24;
constexpr float LeastScreenMargin = 32;

/// The collection at the level where its tutorial runs, with the choice open over the guided card.
class CollectionTutorTest : public ScreenTest {
protected:
    void SetUp() override {
        driver.Store("displayLevelIndex", 21);
        OpenLobby();
        Play("tap NavBarView._navBarButtons[3]\nwait 1");
        Play("tap CollectionCardTutor._assignedCardContainer._btnCard\nwait 1");
    }

    static UpgradeOrUsePopup& Choice() { return The<CollectionController>().View().GetUpgradeOrUsePopup(); }
};

// The guided cards are Troop and Double, to be used, and Swords at the screen's left edge, to be upgraded.
TEST_F(CollectionTutorTest, EachChoiceHasButtonsToTouchWithTheirTextsInsideAndStaysInsideTheScreen) {
    for (const std::string_view guided : {"plus5", "times2", "swords"}) {
        if (guided != "plus5") {
            Play("tap UpgradeOrUsePopup.useButtonWidget\nwait 1.5");
            Play("tap CollectionCardTutor._assignedCardContainer._btnCard\nwait 1");
        }
        ASSERT_EQ(driver.Query("CollectionCardTutor._assignedCardContainer.AssignedCard.UniversalKey"), guided);
        const Rect panel = OnScreen(*Choice().panel);
        const Rect screen = UIRoot::Main()->LocalRect();
        SCOPED_TRACE(fmt::format("the panel from {} to {}", panel.min.x, panel.max.x));
        EXPECT_GE(panel.min.x - screen.min.x, LeastScreenMargin);
        EXPECT_LE(panel.max.x, screen.max.x - LeastScreenMargin);
        for (const UIButtonTrigger* button : {Choice().upgradeButtonWidget.Get(), Choice().useButtonWidget.Get()}) {
            SCOPED_TRACE(button->GetObject().Name());
            const Rect outer = OnScreen(button->GetObject());
            const Rect text = OnScreen(*button->label);
            EXPECT_GE(outer.Size().y, LeastTouchTarget);
            EXPECT_GE(text.min.x - outer.min.x, LeastTextMargin);
            EXPECT_GE(outer.max.x - text.max.x, LeastTextMargin);
        }
    }
}

TEST_F(CollectionTutorTest, TheBubbleNamesTheButtonThatTheHandPointsAt) {
    ASSERT_TRUE(Choice().tutorOnUseButton->IsActive());
    const std::string hint = driver.Query("CollectionCardTutor._lblHint.Text").value_or("");
    EXPECT_THAT(hint, testing::HasSubstr(Choice().useButtonWidget->Caption()));
}

/// The tutorial of the catalogue that leans on creatures, whose layout lists the numbers far down, with the deck
/// buttons and without, on the portrait screens of a usual phone, of a tablet and of the narrowest phone.
class SortedTutorLayoutTest : public ScreenTest, public testing::WithParamInterface<std::tuple<ScreenSize, bool>> {
protected:
    void SetUp() override {
        UseScreen(std::get<0>(GetParam()));
        driver.Store("displayLevelIndex", 21);
        OpenLobby(fmt::format(
            "remote EntitiesRegistryAB.switchToEntitesRegistry 1\nremote CollectionAB.useSortedCollection true\n"
            "remote CollectionAB.useRandomAndBestDeckButtons {}",
            HasDeckButtons()));
        Play("tap NavBarView._navBarButtons[3]\nwait 1.5");
    }

    static bool HasDeckButtons() { return std::get<1>(GetParam()); }
    static UpgradeOrUsePopup& Choice() { return The<CollectionController>().View().GetUpgradeOrUsePopup(); }
    static Object& Part(std::string_view name) {
        return *The<CollectionController>().View().sortedCollection->GetObject().FindDescendant(name);
    }
};

// Each guided tile stands whole in the list, clear of the fade at its foot, and the choice that opens over it stays on
// the screen above the floor, the hand's slots that lie on it and the deck buttons where they stand.
TEST_P(SortedTutorLayoutTest, TheGuidedCardAndItsChoiceStandClearOfTheFloor) {
    // Troop and Double are used; Bear is upgraded first, then used.
    for (const auto& [guided, next] : {std::pair("plus5", "tap UpgradeOrUsePopup.useButtonWidget\nwait 1.5"),
                                       {"times2", "tap UpgradeOrUsePopup.useButtonWidget\nwait 1.5"},
                                       {"bear",
                                        "tap UpgradeOrUsePopup.upgradeButtonWidget\nwait 1\n"
                                        "tap UpgradeCardPopup._upgradeBlocks[0]._buttonTrigger\nwait 1\n"
                                        "tap UpgradeCardPopup._btnClosePopup\nwait 1"},
                                       {"bear", "tap UpgradeOrUsePopup.useButtonWidget\nwait 1.5"}}) {
        SCOPED_TRACE(guided);
        ASSERT_EQ(driver.Query("CollectionCardTutor._assignedCardContainer.AssignedCard.UniversalKey"), guided);
        const Rect tile = OnScreen(The<CollectionController>().GetCardInCollection(guided)->GetObject());
        const Rect window = OnScreen(Part("window"));
        const Rect fade = OnScreen(Part("shade"));
        float floor = OnScreen(Part("floor")).max.y;
        if (HasDeckButtons()) floor = std::max(floor, OnScreen(Part("deck_buttons")).max.y);
        for (const Card* slot : The<CardsSystem>().CurrentCards()) {
            floor = std::max(floor, Extent(slot->GetObject()).max.y);
        }
        EXPECT_TRUE(Holds(window, tile)) << "the tile from " << tile.min.y << " to " << tile.max.y << ", the list from "
                                         << window.min.y << " to " << window.max.y;
        EXPECT_GT(fade.max.y, floor) << "the foot of the list, at " << fade.max.y << ", lies behind the floor, at "
                                     << floor;
        EXPECT_GE(tile.min.y, fade.max.y);

        Play("tap CollectionCardTutor._assignedCardContainer._btnCard\nwait 1");
        const Rect panel = OnScreen(*Choice().panel);
        EXPECT_TRUE(Holds(UIRoot::Main()->LocalRect(), panel));
        EXPECT_GE(panel.min.y, floor) << "the choice from " << panel.min.y << " to " << panel.max.y << ", the floor at "
                                      << floor;
        Play(next);
    }
    Play("expect stored.isCardsTutorialCompleted == 1");
}

INSTANTIATE_TEST_SUITE_P(, SortedTutorLayoutTest,
                         testing::Combine(testing::Values(ScreenSize{828, 1792}, ScreenSize{768, 1024},
                                                          ScreenSize{720, 1680}),
                                          testing::Bool()));

}  // namespace
}  // namespace Brackwater
