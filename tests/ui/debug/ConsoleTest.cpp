/*
 * Checks who gets the developer console, which gestures and messages open it, and how its keys
 * change the time scale; the last test tries the showcase scene. The fixture launches nothing by
 * itself, because developer mode and the scene have to be set on the driver before the launch.
 */
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "framework/log/A.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

class Console : public GameTest {
protected:
    void LaunchAsDeveloper() {
        driver.host.services.isDevMode = true;
        driver.Launch();
    }

    /// Two fingers come down, move by that many pixels each, and lift.
    bool IsOpenAfterSwipe(Vec2 first, Vec2 second) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            // `Moved` and `Ended` share the full distance, so lifting adds no movement of its own.
            const float way = phase == TouchPhase::Began ? 0 : 1;
            Input::QueueTouch(0, phase, Vec2(300, 1300) + first * way);
            Input::QueueTouch(1, phase, Vec2(500, 1300) + second * way);
            driver.Step();
        }
        return driver.Query("ConsoleHelper.IsVisible") == "true";
    }
};

TEST_F(Console, IsOnlyThereForDevelopers) {
    Play("launch\n key backquote\n key 4\n expect count(DebugConsole) == 0");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Console, TwoFingersOpenAndCloseIt) {
    LaunchAsDeveloper();
    // The console keeps its state from one swipe to the next. Ten pixels are too few, one resting
    // finger is not enough, and the fingers must move alike. Then 11 pixels towards smaller y open
    // it, a sideways swipe leaves it open, and 11 towards larger y close it.
    EXPECT_FALSE(IsOpenAfterSwipe({0, -10}, {0, -10}));
    EXPECT_FALSE(IsOpenAfterSwipe({0, -50}, {0, 0}));
    EXPECT_FALSE(IsOpenAfterSwipe({0, -50}, {50, -50}));
    EXPECT_TRUE(IsOpenAfterSwipe({0, -11}, {5, -11}));
    EXPECT_TRUE(IsOpenAfterSwipe({50, 0}, {50, 0}));
    EXPECT_FALSE(IsOpenAfterSwipe({0, 11}, {0, 11}));
}

TEST_F(Console, AnErrorOpensItOnTheLatestMessages) {
    LaunchAsDeveloper();
    driver.Wait(3);
    // More messages than the 100 rows that the console shows, and none of them opens it.
    for (int i = 0; i < 150; ++i) A::Log("filler");
    Play("expect ConsoleHelper.IsVisible == false");

    driver.AllowError("broken");
    A::Error("broken");
    driver.Step();
    A::Log("afterwards");
    // Of the 100 rows, [99] holds "afterwards", so the error is the last but one, at [98].
    Play(R"(wait 0.1
            expect count(DebugConsole.log.Object._children) == 100
            expect DebugConsole.log.Object._children[98].UILabel.text == broken
            expect DebugConsole.log.ScrollPosition == 0
            tap DebugConsole.btnClear
            expect count(DebugConsole.log.Object._children) == 0
            tap DebugConsole.btnClose
            expect ConsoleHelper.IsVisible == false)");
}

TEST_F(Console, OfSeveralSpeedKeysTheHighestWins) {
    LaunchAsDeveloper();
    // Both keys reach the game in one step. The 1 comes after the 4 and still does not win.
    Input::QueueKey("4");
    driver.PressKey("1");
    EXPECT_EQ(Time::Scale(), 3);
}

TEST_F(Console, TheShowcaseTurnsAndPlaysItsModel) {
    driver.scene = "Scenes/Showcase";
    Play(R"(launch
            tap ShowcaseButton[1]
            wait 0.1
            expect Showcase.animator.ClipName == run
            tap ShowcaseButton[2]
            wait 0.1
            expect Showcase.animator.ClipName == attack
            tap Showcase.rotator
            expect Showcase.rotator.value == 0.5
            expect Showcase.animator.muzzle.Position.z < -1
            key escape)");
    EXPECT_FALSE(driver.IsRunning());
}

}  // namespace
}  // namespace Brackwater
