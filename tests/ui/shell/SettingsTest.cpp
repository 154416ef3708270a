/*
 * Opens the settings popup and checks that its switches act at once, outlive a killed game and go
 * deaf while the popup closes. Haptics is read directly as well, to show that a switch reaches the
 * device setting and not just its own picture.
 */
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "support/GameTest.h"
#include "ui/shell/settings/SettingsController.h"

namespace Brackwater {
namespace {

class SettingsPopup : public GameTest {
protected:
    // Kept out of SetUp because the relaunch test has to go through it twice.
    void LaunchAndOpen() {
        driver.Launch();
        Play("until visible(TransitionView) == false");
        The<SettingsController>().Show();
        driver.Wait(0.6);
    }
};

TEST_F(SettingsPopup, SwitchesAreSavedAtOnceAndSurviveARelaunch) {
    LaunchAndOpen();
    // The knob stands at x -40 when a switch is off and at 40 when it is on.
    Play(R"(expect SettingsView.toggleVibro.Value == false
            tap SettingsView.toggleSounds
            tap SettingsView.toggleVibro
            wait 0.3
            expect SettingsView.toggleSounds.sprToggle.Object.LocalPosition.x == -40
            expect SettingsView.toggleSounds.sprIcon.sprite == Icons/sound_off)");
    EXPECT_TRUE(Haptics::IsEnabled());
    // Ends the game with the popup still open, so whatever was to be saved on closing would be
    // lost.
    driver.Kill();

    LaunchAndOpen();
    Play(R"(expect SettingsView.toggleSounds.Value == false
            expect SettingsView.toggleSounds.sprBackground.Alpha == 0
            expect SettingsView.toggleVibro.sprToggle.Object.LocalPosition.x == 40)");
    // Holds before any switch is touched, so the saved value was applied during the launch.
    EXPECT_TRUE(Haptics::IsEnabled());
    driver.Tap("SettingsView.toggleVibro");
    EXPECT_FALSE(Haptics::IsEnabled());
}

TEST_F(SettingsPopup, ClosingHandsOnOnceAndDeafensTheSwitches) {
    LaunchAndOpen();
    EXPECT_THAT(*driver.Query("SettingsView.lblVersion.text"), testing::StartsWith("Ver " + Application::Version()));
    int calls = 0;
    The<SettingsController>().OnNext([&] { ++calls; });
    Play(R"(tap SettingsView.btnClose
            tap SettingsView.toggleSounds
            expect SettingsView.toggleSounds.Value == true)");
    // The popup is still closing, and the handler may run only once that is over.
    EXPECT_EQ(calls, 0);
    driver.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(The<SettingsController>().IsActive());
}

TEST_F(SettingsPopup, ThePrivacyButtonAsksThePublisher) {
    LaunchAndOpen();
    Play("tap SettingsView.btnPrivacyPolicy\n expect publisher contains Privacy");
}

}  // namespace
}  // namespace Brackwater
