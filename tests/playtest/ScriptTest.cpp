/*
 * Runs short playtest scripts against a small scene of buttons, and checks both what they do and
 * how they fail. Play reads a whole script before its first command runs: unreadable lines give a
 * ScriptError, while commands that fail during the run throw a Failure. The driver keeps stored
 * settings, clock and running game from one Play to the next, so later scripts in a test build on
 * earlier ones.
 */
#include "engine/host/StoredSettings.h"
#include "engine/ui/input/UITouchArea.h"
#include "playtest/driver/Failure.h"
#include "support/GameTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stores its count in OnQuit alone, so a test can tell a quit, which leaves stored.taps behind,
// from a kill, which does not.
class TapCounter : public Component, public IPointerListener {
public:
    void OnClick() override { ++_taps; }
    void OnQuit() override { StoredSettings::SetInt("taps", _taps); }

    DESCRIBE(TapCounter, Component, PROPERTIES(_taps))

private:
    int _taps = 0;
};

class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        RegisterTypes<TapCounter>();
        driver.UseFixture("playtest");
        driver.scene = "Buttons";
    }

    void ExpectFailure(const char* lines, const char* message) {
        EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<Failure>(HasSubstr(message))) << lines;
    }
};

TEST_F(ScriptTest, ALineThatCannotBeReadStopsTheScriptBeforeItRuns) {
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait soon", "launch now", "set a \"open", "focus maybe", "expect log is 5",
          "until log == 1 within", "remote Record 1", "clock noon", "set ticks 621355968000000000"}) {
        // The comment and the blank line count as lines, which puts the bad one third.
        EXPECT_THAT([&] { Play("launch # comment\n\n" + line); }, ThrowsMessage<ScriptError>(HasSubstr("line 3:")))
            << line;
        EXPECT_FALSE(driver.IsRunning());
    }
}

TEST_F(ScriptTest, ValuesKeepTheirTypesAndCompareByThem) {
    // Floats compare with a tolerance: 5.0005 equals 5.0 here, while 5.002 below does not. The two
    // tick values differ by 1, which a double could not tell apart at this size, so they must
    // compare as whole numbers. A # within quotes starts no comment.
    Play(R"(set int 5
            set float 5.0
            set text "5"
            set ticks "621355968000000001"
            set words "a \"b\" # c"
            expect stored.float == 5.0005
            expect stored.int < 10
            expect stored.ticks > 621355968000000000
            expect stored.words contains "\"b\" #"
            expect stored.nothing == absent
            expect stored.int != absent)");
    EXPECT_EQ(driver.Stored("int"), SettingValue(5));
    EXPECT_EQ(driver.Stored("float"), SettingValue(5.0f));
    EXPECT_EQ(driver.Stored("text"), SettingValue("5"));

    ExpectFailure("\nexpect stored.float == 5.002", "line 2");
    ExpectFailure("expect stored.int > 5", "expected stored.int > 5, found 5");
    ExpectFailure("expect stored.nothing < 1", "found absent");
    ExpectFailure("expect stored.words >= 0", "found \"a");
}

TEST_F(ScriptTest, ATapGoesThroughTheHitTest) {
    // Both taps on open count, the second by its coordinates. A tap aimed at covered lands on
    // cover, which lies over it. Pressing on open and releasing on cover clicks neither, so open
    // stays at 2. An index past the end of a list reads as absent.
    Play(R"(launch
            tap UIRoot.open
            tap 414,896
            expect UIRoot.open.TapCounter.Taps == 2
            tap UIRoot.covered
            expect UIRoot.covered.TapCounter.Taps == 0
            expect UIRoot.cover.TapCounter.Taps == 1
            press UIRoot.open
            move UIRoot.cover over 0.2
            release
            expect TapCounter[0]._taps == 2
            expect count(TapCounter) == 3
            expect TapCounter[3]._taps == absent)");
    for (const std::string name : {"off", "faded", "clipped", "outside"}) {
        Play("expect visible(UIRoot." + name + ") == false");
        ExpectFailure(("tap UIRoot." + name).c_str(), "not visible");
    }
}

TEST_F(ScriptTest, AMisspeltPathNeverPasses) {
    Play("launch");
    ExpectFailure("expect visible(UIRot.open) == false", "no type `UIRot`");
    // Were the unknown member read as absent, this comparison would hold and hide the mistake.
    ExpectFailure("expect TapCounter.tapps != 1", "no member `tapps`");
    ExpectFailure("expect count(TapCounter.taps) == 0", "not a list");
}

TEST_F(ScriptTest, OnlyQuittingTellsTheGameAndTheClockRunsOn) {
    Play(R"(clock "2031-02-03 04:05:00"
            launch
            kill
            expect stored.taps == absent
            wait 30
            launch
            wait 30
            quit
            expect stored.taps == 0)");
    // The two waits of 30 s add up to one minute, across the kill and the second launch.
    EXPECT_EQ(driver.clock.UtcNow().ToText(), "2031-02-03 04:06:00");
    ExpectFailure("tap 1,1", "not running");
    ExpectFailure("launch\nuntil TapCounter.taps == 1 within 2", "found 0");
    // The launch two lines up left the game running, and set is refused while it runs.
    ExpectFailure("set taps 1", "running");
}

TEST_F(ScriptTest, ALoggedErrorFailsUnlessAllowed) {
    Play("launch");
    Log::Error("Out of cheese");
    // Even a wait of no time notices an error logged since the last script.
    ExpectFailure("wait 0", "Out of cheese");
    Play("allow-error cheese");
    Log::Error("Out of cheese");
    // The log starts afresh with a launch, so the old message is gone.
    Play("expect log contains cheese\nkill\nlaunch\nexpect log lacks cheese");
}

}  // namespace
}  // namespace Playtest
