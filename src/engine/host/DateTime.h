#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    /// From the start of the year 1 to the end of the year 9999. No span is longer, so sums cannot overflow.
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr TimeSpan() = default;
    static TimeSpan FromTicks(int64_t ticks);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int64_t Ticks() const { return _ticks; }

    // The parts of "d hh:mm:ss". All have the span's sign.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }

    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    TimeSpan operator-() const { return FromTicks(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

/// A reading of a wall clock in the years 1 to 9999: ticks since 0001-01-01 00:00, with no zone. Arithmetic stops at
/// the ends of that range. `Clock` tells the present one and converts UTC to local time.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Parts beyond their range carry over: hour 24 is the next day's midnight.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads a tick count in decimal. Nothing unless it is above 0 and within the range of dates.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    /// Reads "yyyy-MM-dd HH:mm" or "yyyy-MM-dd HH:mm:ss". Nothing for any other form or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToMinuteText() const;  ///< "yyyy-MM-dd HH:mm"
    std::string ToText() const;        ///< "yyyy-MM-dd HH:mm:ss"

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace Engine
