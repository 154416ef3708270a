#pragma once

#include "engine/host/DateTime.h"

namespace Engine {

/// Where the date and the time zone come from.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at the instant `utc`.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// Told the unscaled length of every frame.
    virtual void Advance(TimeSpan) {}
};

/// A clock that is set by hand and runs on with the frames, so that a game can be played the same way twice.
class ManualClock : public ClockSource {
public:
    void SetLocalTime(DateTime local) { _utc = local - _offset; }
    /// Moves to another time zone: the instant stays, the local time changes.
    void SetUtcOffset(TimeSpan offset) { _offset = offset; }

    DateTime UtcNow() const override { return _utc; }
    TimeSpan UtcOffset(DateTime) const override { return _offset; }
    void Advance(TimeSpan span) override { _utc = _utc + span; }

private:
    DateTime _utc{2030, 1, 10, 12};
    TimeSpan _offset;
};

/// The device's date and time.
class Clock {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);

    /// A local date as an instant that survives a change of time zone: the decimal text of a signed 64-bit value
    /// whose lower 62 bits are UTC ticks and whose top bit marks it as local.
    static std::string ToBinaryText(DateTime local);
    /// The local date of such a text. Nothing when it is malformed.
    static std::optional<DateTime> ParseBinaryText(std::string_view text);
};

}  // namespace Engine
