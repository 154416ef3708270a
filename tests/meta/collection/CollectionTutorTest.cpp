#include "engine/core/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/input/UICamera.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/screen/CollectionView.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

constexpr float LeastTouchTarget = 96;
constexpr float LeastTextMargin = 24;
constexpr float LeastScreenMargin = 32;

/// Where the widget is drawn, in pixels; on the reference screen that the driver uses, a pixel is a unit of the UI.
Rect OnScreen(const UIWidget& widget) {
    const Rect local = widget.LocalRect();
    const Vec2 low = UICamera::WorldToScreenPoint(widget.GetObject().ToWorld({local.min, 0}));
    const Vec2 high = UICamera::WorldToScreenPoint(widget.GetObject().ToWorld({local.max, 0}));
    return {glm::min(low, high), glm::max(low, high)};
}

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
        SCOPED_TRACE(fmt::format("the panel from {} to {}", panel.min.x, panel.max.x));
        EXPECT_GE(panel.min.x, LeastScreenMargin);
        EXPECT_LE(panel.max.x, float(Screen::Width()) - LeastScreenMargin);
        for (const UIButtonTrigger* button : {Choice().upgradeButtonWidget.Get(), Choice().useButtonWidget.Get()}) {
            SCOPED_TRACE(button->GetObject().Name());
            const Rect outer = OnScreen(*button->GetObject().GetComponent<UIWidget>());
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

}  // namespace
}  // namespace Brackwater
