/*
 * Converts between tick counts, calendar parts and text. The ticks are all that a span or date
 * stores; year, month and day are worked out from them on each call. Construction clamps to the
 * allowed range, so the sum or difference of two values fits in 64 bits before it is clamped
 * again.
 */
#include "engine/host/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDay(int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

/// Whether `text` is `form` with a digit in place of each '0'.
bool HasForm(std::string_view text, std::string_view form) {
    // The lengths must match too, so text with anything after the form is refused.
    return std::ranges::equal(text, form,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

TimeSpan TimeSpan::FromTicks(int64_t ticks) {
    TimeSpan span;
    span._ticks = std::clamp(ticks, -MaxTicks, MaxTicks);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) return {};
    // The clamp comes before the rounding, which cannot represent huge values. As a double,
    // MaxTicks rounds up by one tick, and `FromTicks` takes that tick off again.
    return FromTicks(std::llround(std::clamp(seconds * TicksPerSecond, -double(MaxTicks), double(MaxTicks))));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Months are added to January and days to the first of the month, which makes both carry:
    // month 13 is the next January, and 2030-02-31 is 1 February plus 30 days, 3 March.
    const auto yearAndMonth = chrono::year(year) / 1 + chrono::months(month - 1);
    const auto days = chrono::sys_days(yearAndMonth / 1) - FirstDay + chrono::days(day - 1);
    const chrono::seconds total = days + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    constexpr int64_t MaxSeconds = TimeSpan::MaxTicks / TimeSpan::TicksPerSecond;
    // Clamped as seconds, before the multiplication could overflow. A date that is too late
    // becomes 9999-12-31 23:59:59.
    _ticks = std::clamp<int64_t>(total.count(), 0, MaxSeconds) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime date;
    date._ticks = std::clamp<int64_t>(ticks, 0, TimeSpan::MaxTicks);
    return date;
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), ticks);
    if (error != std::errc() || end != text.end() || ticks <= 0 || ticks > TimeSpan::MaxTicks) return std::nullopt;
    return FromTicks(ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool hasSeconds = HasForm(text, "0000-00-00 00:00:00");
    if (!hasSeconds && !HasForm(text, "0000-00-00 00:00")) return std::nullopt;

    const auto number = [text](size_t at) {
        int value = 0;
        // Reading stops at the first character that is no digit, so each part ends at its
        // separator.
        std::from_chars(text.begin() + at, text.end(), value);
        return value;
    };
    // For example, 2030-02-30 12:00 becomes 2030-03-02 12:00:00, which does not start with the
    // text given.
    const DateTime date(number(0), number(5), number(8), number(11), number(14), hasSeconds ? number(17) : 0);
    // A part beyond its range has carried over, and no longer reads as it was written.
    if (!date.ToText().starts_with(text)) return std::nullopt;
    return date;
}

std::string DateTime::ToMinuteText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", Year(), Month(), Day(), Hour(), Minute());
}

std::string DateTime::ToText() const {
    return fmt::format("{}:{:02}", ToMinuteText(), Second());
}

int DateTime::Year() const {
    return int(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(_ticks).day()));
}

}  // namespace Engine
