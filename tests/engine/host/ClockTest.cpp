/*
 * Checks that the clock follows the frames and that its stored text means the same instant in
 * another time zone.
 */
#include "engine/host/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

class ClockTest : public testing::Test {
protected:
    ManualClock clock;
    World world{{.services = {.clock = &clock}}};
};

TEST_F(ClockTest, RunsWithTheFramesWhateverTheTimeScale) {
    clock.SetLocalTime({2030, 1, 10, 23, 59, 30});
    // Scale 0 halts scaled time, yet the clock still moves on by 60 seconds, past midnight.
    Time::SetScale(0);
    world.Run(60);
    EXPECT_EQ(Clock::Now().ToText(), "2030-01-11 00:00:30");
}

TEST_F(ClockTest, TheBinaryFormKeepsTheInstantAcrossTimeZones) {
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    // Two o'clock at offset +2 is the Unix epoch in UTC, and the text holds those UTC ticks with
    // the sign bit set.
    const std::string text = Clock::ToBinaryText({1970, 1, 1, 2});
    EXPECT_EQ(text, std::to_string(INT64_MIN + DateTime::UnixEpoch().Ticks()));
    EXPECT_EQ(Clock::ParseBinaryText(Clock::ToBinaryText({})), DateTime()) << "an instant before the year 1";

    clock.SetUtcOffset(TimeSpan::FromHours(-5));
    // The same instant, five hours behind UTC.
    EXPECT_EQ(Clock::ParseBinaryText(text), DateTime(1969, 12, 31, 19));
    for (const char* junk : {"", "soon", "12 ", "4000000000000000000", "99999999999999999999"}) {
        EXPECT_FALSE(Clock::ParseBinaryText(junk)) << junk;
    }
}

}  // namespace
}  // namespace Engine
