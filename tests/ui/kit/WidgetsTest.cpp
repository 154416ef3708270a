/*
 * Tries the basic parts of the interface one by one: buttons under a finger, anchors, the grid,
 * resizing, the safe area, the pointer and number texts. Most tests work on the sample popup or on
 * objects made from the kit's fixtures. Expected positions are in UI units from the screen's
 * centre, where a height of 1792 puts the edges at 896 and -896.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "ui/KitTest.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/screen/ScreenHelper.h"
#include "ui/kit/widgets/SimpleGrid.h"

namespace Brackwater {
namespace {

class ButtonTest : public KitTest {
protected:
    // Shows the popup and waits until it is fully in before listening, so `calls` holds only the
    // events of the test's own touches.
    void SetUp() override {
        Launch();
        Sample().Show();
        driver.Wait(1);
        button = Sample().View().btnPay;
        button->EventDown.Add(Note("down "));
        button->EventUp.Add(Note("up "));
        button->EventClick.Add(Note("click "));
    }

    Ref<UIButtonTrigger> button;
};

TEST_F(ButtonTest, ShrinksWhileHeldAndClicksOnRelease) {
    Play("press SampleView.btnPay\n wait 0.2\n expect SampleView.btnPay.Scale == 0.9");
    Play("release\n wait 0.2\n expect SampleView.btnPay.Scale == 1");
    EXPECT_EQ(calls, "down up click ");
}

TEST_F(ButtonTest, DisabledIsDimmedAndDeaf) {
    button->SetDisabled(true);
    Play("press SampleView.btnPay\n wait 0.2\n expect SampleView.btnPay.Scale == 1\n release");
    EXPECT_EQ(button->Alpha(), 0.5f);
    EXPECT_EQ(calls, "");
}

TEST_F(ButtonTest, GrowsBackWhenSwitchedOffUnderTheFinger) {
    Play("press SampleView.btnPay\n wait 0.2");
    // The release reaches a button that is switched off, so the scale has to return without it.
    button->SetActive(false);
    Play("release\n wait 0.2");
    EXPECT_EQ(button->Scale(), 1);
}

using WidgetsTest = KitTest;

TEST_F(WidgetsTest, AnchorOffsetsRoundToEven) {
    SampleView& view = Sample().View();
    // 2.5 rounds to 2 and -3.5 to -4, which leaves 826 by 1788 of the 828 by 1792 root.
    view.SetAnchor(UIRoot::Main()->GetObject(), 2.5f, -3.5f, 0, 0);
    EXPECT_NEAR(view.Widget().Width(), 828 - 2, 0.01);
    EXPECT_EQ(view.Widget().Height(), 1792 - 4);
}

TEST_F(WidgetsTest, GridCentresEachRowAtHalfCellSteps) {
    const auto firstAndLastOfSeven = [](std::string_view name) {
        Object& grid = Instantiate(*Resources::Load("Grids")->Find(name));
        for (int i = 0; i < 7; ++i) Object::Create("cell", &grid);
        grid.GetComponent<SimpleGrid>()->Refresh();
        return std::pair{grid.Children().front()->LocalPosition(), grid.Children().back()->LocalPosition()};
    };
    // Three columns put seven cells in rows of 3, 3 and 1: the first row starts at x -50, the lone
    // last cell sits at 0, and the rows lie at y 100, 0 and -100. Without columns the cells form
    // one line from 300 down to -300, 100 apart.
    EXPECT_EQ(firstAndLastOfSeven("ThreeColumns"), std::pair(Vec3(-50, 100, 0), Vec3(0, -100, 0)));
    EXPECT_EQ(firstAndLastOfSeven("NoColumns"), std::pair(Vec3(0, 300, 0), Vec3(0, -300, 0)));
}

TEST_F(WidgetsTest, ResizeIsAnnouncedOnceInUIUnits) {
    std::vector<Vec2> sizes;
    Scenes::FindComponent<ResizeScreenHandler>()->OnResizeEvent([&](Vec2 size, float) { sizes.push_back(size); });
    Screen::SetSize(1080, 2340);
    driver.Step(3);
    Screen::SetSize(768, 1024);
    driver.Step(3);
    // The first change keeps the UI size and is announced all the same. At 768 by 1024 the height
    // stays 1792 and the width becomes 1792 * 3 / 4 = 1344.
    EXPECT_THAT(sizes, testing::ElementsAre(Vec2(828, 1792), Vec2(1344, 1792)));
    // The popup's view is 20 larger than the screen both ways.
    EXPECT_EQ(Sample().View().Widget().Size(), Vec2(1364, 1812));
}

TEST_F(WidgetsTest, MarkersAndBarsFollowTheSafeArea) {
    // Y runs upwards from the bottom edge here: 40 units are lost below and 1792 - 1692 = 100
    // above.
    Screen::SetSafeArea({{0, 40}, {828, 1692}});
    Instantiate(*Resources::Load("UI/Root")->Find("ScreenHelper"), &UIRoot::Main()->GetObject());
    const ScreenHelper& screen = *ScreenHelper::Instance();
    EXPECT_NEAR(screen.TopSafeOffset(), 100, 0.01);
    EXPECT_NEAR(screen.BottomSafeOffset(), 40, 0.01);
    EXPECT_NEAR(screen.LeftSafeOffset(), 0, 0.01);
    EXPECT_NEAR(screen.BannerTop().GetObject().LocalPosition().y, -896 + 40 + 2, 0.01);

    SampleView& view = Sample().View();
    view.UpdateVisual();
    // The bar's upper edge moves down by the 100 lost units and keeps its 20 units of overhang.
    EXPECT_NEAR(view.top->GetObject().LocalPosition().y + view.top->Height() / 2, 896 - 100 + 20, 0.01);
}

TEST_F(WidgetsTest, PointerDeltaHoldsWhileRestingAndEndsWithTheTouch) {
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        Input::QueueTouch(0, TouchPhase::Began, {400, 900});
        driver.Step();
        Input::QueueTouch(0, TouchPhase::Moved, {430, 890});
        // Two of these steps bring no new movement, and the delta must still be (30, -10).
        driver.Step(3);
        EXPECT_EQ(ScreenHelper::Instance()->PointerDelta(), Vec2(30, -10));
        Input::QueueTouch(0, end, {430, 890});
        driver.Step(2);
        EXPECT_EQ(ScreenHelper::Instance()->PointerDelta(), Vec2());
    }
}

TEST(NumberTextTest, RoundsAndPads) {
    // The half rounds up, and a small negative number gives no "-0".
    EXPECT_EQ(WholeNumberText(36.5f), "37");
    EXPECT_EQ(WholeNumberText(-0.2f), "0");
    // 309.9 seconds are 5 minutes and 9 whole seconds. Hours run on past 24, and a time already
    // over shows zeros.
    EXPECT_EQ(CountdownText(30 * 3600 + 309.9), "30:05:09");
    EXPECT_EQ(CountdownText(-5), "00:00:00");
}

}  // namespace
}  // namespace Brackwater
