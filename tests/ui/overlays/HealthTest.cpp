/*
 * Puts health badges and plain health bars into a launched game and checks what they show after a
 * set number of frames. The fixture leaves one player badge on screen with the value 10. The tests
 * change it by index through the controller, let frames pass, and then read the widget itself. The
 * last test works on a separate controller for plain bars, which it has to create and show first.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/UICamera.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/KitTest.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/health/HealthBarController.h"
#include "ui/overlays/health/HealthLevelController.h"

namespace Brackwater {
namespace {

class HealthTest : public KitTest {
protected:
    void SetUp() override {
        Launch();
        Badges().Show();
        index = Badges().RequestView(Owner::Player);
        // The controller is addressed by index while the widget is read through this reference,
        // which stays usable after the badge is released and requested again.
        badge = Badges().Badge(index);
        Badges().SetValue(index, 10);
        driver.Step(2);
    }

    static HealthLevelController& Badges() { return The<HealthLevelController>(); }

    int index = 0;
    Ref<HealthLevelItem> badge;
};

TEST_F(HealthTest, TheNumberRollsAndTheBackFillLags) {
    Badges().UpdateView(index, 4, 0.4f, {});
    EXPECT_EQ(badge->fill->FillAmount(), 0.4f);
    driver.Step(3);
    // The back fill runs from 1 down to 0.4, so at 0.7 it is halfway after three frames, while the
    // front fill was at 0.4 at once.
    EXPECT_NEAR(badge->FillAmount(), 0.7f, 0.001f);
    driver.Step(20);
    // After 23 frames the number is still 5 and the 24th makes it 4, which pins the length of the
    // roll to the frame.
    EXPECT_EQ(badge->lblText->Text(), "5");
    driver.Step();
    EXPECT_EQ(badge->lblText->Text(), "4");
    EXPECT_EQ(badge->FillAmount(), 0.4f);
    EXPECT_FALSE(badge->IsEnabled()) << "a badge at rest is not stepped";
}

TEST_F(HealthTest, ARollNeverOvershoots) {
    // A duration of zero and one far shorter than a frame must both land on the exact value in a
    // single step.
    for (const auto& [duration, value] : {std::pair{0.0f, 50}, {0.001f, 900}}) {
        badge->odometerDuration = duration;
        Badges().UpdateView(index, value, 1, {});
        driver.Step();
        EXPECT_EQ(badge->lblText->Text(), std::to_string(value));
    }
}

TEST_F(HealthTest, SetValueEndsARoll) {
    Badges().UpdateView(index, 99, 1, {});
    driver.Step(5);
    // The roll towards 99 is still under way here. If it went on, the next five frames would write
    // over the 7.
    Badges().SetValue(index, 7);
    driver.Step(5);
    EXPECT_EQ(badge->lblText->Text(), "7");
}

TEST_F(HealthTest, AReleasedBadgeComesBackWholeToItsOwnSide) {
    Badges().SetFill(index, 0.5f);
    Badges().HideView(index);
    driver.Step(2);
    // Released in the middle of its fade, then a second time, then with two indices that belong to
    // no badge. The extra calls must change nothing: a second release that counted would let two
    // later requests share one badge.
    for (const int released : {index, index, -1, 1 << 20}) Badges().ReleaseView(released);

    EXPECT_NE(Badges().RequestView(Owner::Enemy), index);
    EXPECT_EQ(Badges().RequestView(Owner::Player), index);
    EXPECT_NE(Badges().RequestView(Owner::Player), index);
    // Long enough for a fade that outlived the release to show up in the alpha.
    driver.Wait(0.5);
    EXPECT_EQ(badge->Alpha(), 1);
    EXPECT_EQ(badge->FillAmount(), 1);
    Badges().SetFill(index, 0.5f);
    EXPECT_EQ(badge->fill->FillAmount(), 0.5f);
}

TEST_F(HealthTest, ABadgeStandsOverItsWorldPoint) {
    // The world point is taken 30 units along the ray through a known pixel, so the badge has to
    // land back on that pixel.
    const Vec3 point = Camera::Main()->ScreenPointToRay({200, 1300}).At(30);
    Badges().SetPositionWorld(index, point);
    EXPECT_LT(glm::distance(UICamera::ScreenCenterOf(badge->GetObject()), Vec2(200, 1300)), 0.1f);
}

TEST_F(HealthTest, ABadgeStaysBelowTheBarsAtTheTopOfTheScreen) {
    InGameController& screen = The<InGameController>();
    screen.ShowCashBar(true).ShowDioramaCashBar(true).ShowRestartButton(true).Show();
    driver.Wait(0.5);

    // Round the middle of a thing of the UI, that size.
    const auto around = [](const Object& object, Vec2 size) {
        const Vec2 middle = UIPositionOf(object);
        return Rect{middle - size / 2.0f, middle + size / 2.0f};
    };
    const auto at = [](Vec2 pixel) { return Camera::Main()->ScreenPointToRay(pixel).At(30); };
    for (const CashBar* bar : {screen.View().cashBar.Get(), screen.View().dioramaCashBar.Get()}) {
        const Object& pill = *bar->label->GetObject().Parent();
        // Aims the badge at the very centre of the bar, where the two would overlap if the
        // controller did not move it away.
        Badges().SetPositionWorld(index, at(UICamera::ScreenCenterOf(pill)));
        EXPECT_TRUE(around(badge->GetObject(), badge->Widget().Size())
                        .Intersection(around(pill, pill.GetComponent<UIWidget>()->Size()))
                        .IsEmpty())
            << bar->GetObject().Name() << " covers the badge at " << UIPositionOf(badge->GetObject()).y;
    }

    // Over a point above the screen, it is gone with it.
    Badges().SetPositionWorld(index, at({200, Screen::Size().y + 60}));
    // UI positions count from the middle of the screen, so half the height is the top edge.
    // Keeping clear of the bars must not pull a badge back for a point that is itself out of
    // sight.
    EXPECT_GT(UIPositionOf(badge->GetObject()).y, UISize().y / 2);
}

TEST_F(HealthTest, APlainBarIsNotResetByItsRelease) {
    auto& bars = The<Menu>().Create<HealthBarController>();
    bars.Show();
    const int bar = bars.RequestBar();
    bars.SetValue(bar, 0.25f);
    driver.Wait(0.3);
    bars.ReleaseBar(bar);
    // The same bar has to come back, or the fill read next would say nothing about the release.
    ASSERT_EQ(bars.RequestBar(), bar);
    // The old 0.25 is still there, unlike the fill of a badge, so whoever requests a plain bar has
    // to set its value.
    EXPECT_EQ(bars.View().Item(bar)->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace Brackwater
