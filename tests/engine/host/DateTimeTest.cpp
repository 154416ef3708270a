/*
 * Checks calendar arithmetic, its limits, and the text forms that parsing accepts or refuses.
 */
#include "engine/host/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ((DateTime(2028, 2, 28, 23) + TimeSpan::FromHours(1.5)).ToText(), "2028-02-29 00:30:00");
    // Hour 24 carries into the next day here, whereas Parse refuses it.
    EXPECT_EQ(DateTime(2030, 12, 31, 24).ToText(), "2031-01-01 00:00:00");
    EXPECT_EQ(DateTime(2030, 5, 6, 7, 8, 9).Date(), DateTime(2030, 5, 6));
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    const DateTime now(2030, 1, 10);
    // At 10 million ticks a second this span comes to 7.2e19 ticks, more than a signed 64-bit
    // count holds, so it has to saturate and not wrap round.
    EXPECT_EQ((now + TimeSpan::FromHours(2e9)).ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ((now - TimeSpan::FromDays(1e300)).ToText(), "0001-01-01 00:00:00");
}

TEST(DateTime, ReadsOnlyItsOwnForms) {
    // The minute form drops the 40 seconds.
    EXPECT_EQ(DateTime::Parse(DateTime(2030, 1, 9, 10, 15, 40).ToMinuteText()), DateTime(2030, 1, 9, 10, 15));
    EXPECT_EQ(DateTime::Parse("2030-01-09 10:15:40"), DateTime(2030, 1, 9, 10, 15, 40));
    for (const char* text : {"", "2030-1-9 10:15", "2030-02-30 10:15", "2030-01-09 24:00", "0000-01-01 00:00",
                             "2030-13-01 00:00", "2030-01-09 10:15 ", "2030-01-09 10:15:60"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }

    EXPECT_EQ(DateTime::ParseTicks("621355968000000000"), DateTime::UnixEpoch());
    // Zero is refused although it is the tick count of the year 1; the last two lie past the year
    // 9999 and past 64 bits.
    for (const char* text : {"", "0", "-5", "12x", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
    }
}

TEST(TimeSpan, SplitsIntoPartsThatShareItsSign) {
    const TimeSpan span = DateTime(2030, 1, 1) - DateTime(2030, 1, 2, 6, 5, 9);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -6, -5, -9));
    // Minus 30 hours, 5 minutes and 9 seconds, cut towards zero.
    EXPECT_EQ(int(span.TotalSeconds() / 3600), -30);
}

}  // namespace
}  // namespace Engine
