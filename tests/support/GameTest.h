#pragma once

#include <gmock/gmock.h>

#include "playtest/driver/Driver.h"
#include "playtest/script/Script.h"

/// A screen that a test runs the game on, in pixels. It prints as 828x1792 in the names of the tests.
struct ScreenSize {
    int width, height;

    friend void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
};

/// How the player ends the game between two launches: properly, or dropped between two frames as a phone kills it.
enum class End { Quit, Kill };
constexpr End Ends[] = {End::Quit, End::Kill};

inline const char* NameOf(End end) {
    return end == End::Quit ? "Quit" : "Kill";
}

/// A test that launches the real game, headless, and looks inside. An error that the game logs fails it, unless it was
/// allowed.
///
///     driver.Store("coins", 500);
///     driver.Launch();
///     Play("until visible(LobbyView.btnStart) == true");
///     EXPECT_EQ(Saved().coins, 500);
class GameTest : public testing::Test {
protected:
    /// Runs lines of a playtest script. One that fails ends the test.
    void Play(std::string_view lines) {
        Playtest::Stage stage{
            .driver = driver,
            .print = [](const std::string& text) { fmt::print("{}\n", text); },
            .screenshot = [](const std::string&) { FAIL() << "Only the playtest tool takes screenshots"; },
        };
        Playtest::Script(lines).Run(stage);
    }

    void UseScreen(ScreenSize size) {
        driver.host.screenWidth = size.width;
        driver.host.screenHeight = size.height;
    }

    void EndGame(End end) { end == End::Quit ? driver.Quit() : driver.Kill(); }

    void TearDown() override { EXPECT_THAT(driver.TakeUnexpectedErrors(), testing::IsEmpty()); }

    Playtest::Driver driver;
};
