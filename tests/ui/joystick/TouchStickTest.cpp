/*
 * Moves a finger over the touch stick and reads back its force, direction, angle and place. The
 * fixture creates the stick in the running game and waits until it is shown, so each test starts
 * with a visible stick that nobody touches.
 */
#include "engine/core/Input.h"
#include "support/GameTest.h"
#include "ui/joystick/TouchStickController.h"

namespace Brackwater {
namespace {

class TouchStick : public GameTest {
protected:
    void SetUp() override {
        driver.Launch();
        Play("until visible(TransitionView) == false");
        stick = &The<Menu>().Create<TouchStickController>();
        stick->Show();
        driver.Wait(0.5);
    }

    Ref<TouchStickController> stick;
};

TEST_F(TouchStick, JumpsToTheFingerFollowsItToTheRimAndSpringsBack) {
    std::string calls;
    stick->OnTouch([&] { calls += "touch "; }).OnRelease([&] { calls += "release "; });
    driver.Press({214, 996});
    EXPECT_NEAR(glm::distance(driver.Locate("TouchStickView.sprBackground"), Vec2(214, 996)), 0, 0.1f);

    // 70 pixels from the touch point give half the force. The next move goes far past the rim,
    // where the direction still has length 1.
    driver.Move({284, 996});
    EXPECT_NEAR(stick->Force(), 0.5f, 0.001f);
    driver.Move({214, 1500});
    EXPECT_NEAR(stick->Direction().y, 1, 0.001f);
    EXPECT_NEAR(stick->Angle(), 90, 0.01f);

    driver.Release();
    // The direction is zero at once, but the force needs time to run out.
    EXPECT_EQ(stick->Direction(), Vec2(0));
    driver.Wait(2);
    EXPECT_LT(stick->Force(), 0.001f);
    Play("expect TouchStickView.Object.LocalPosition.y == -537.6");
    // This second tap adds nothing to `calls`: each callback serves one touch.
    driver.Tap(Vec2(214, 996));
    EXPECT_EQ(calls, "touch release ");
}

TEST_F(TouchStick, IgnoresASecondFingerAndEverythingWhileDisabled) {
    driver.Press({214, 996});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        // Finger 7 goes through a whole touch while finger 0 rests. Its lift must not release the
        // stick.
        Input::QueueTouch(7, phase, {400 + 50 * int(phase), 996});
        driver.Step();
    }
    EXPECT_TRUE(stick->IsTouched());
    EXPECT_EQ(stick->Force(), 0);

    // Disabling drops the touch that is still held, and a new press is ignored too.
    stick->SetEnable(false);
    driver.Move({400, 996});
    driver.Release();
    driver.Press({214, 996});
    EXPECT_FALSE(stick->IsTouched());
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(TouchStick, AHideRightAfterAShowLeavesItHidden) {
    // All three calls fall between two steps, so the show in the middle must not win later.
    stick->Hide();
    stick->Show();
    stick->Hide();
    Play("wait 1\n expect visible(TouchStickView) == false");
}

}  // namespace
}  // namespace Brackwater
