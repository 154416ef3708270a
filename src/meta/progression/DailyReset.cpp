/*
 * Works out a daily reset time and keeps it in the stored settings under the caller's key.
 */
#include "meta/progression/DailyReset.h"

#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"

namespace Brackwater::DailyReset {

DateTime NextAfter(DateTime date, int resetHour) {
    constexpr int HoursPerDay = 24;
    // The double modulo also brings negative hours into range: -1 becomes 23, and 25 becomes 1.
    const DateTime today = date.Date() + TimeSpan::FromHours((resetHour % HoursPerDay + HoursPerDay) % HoursPerDay);
    // A date exactly on the hour gets tomorrow's reset.
    return date < today ? today : today + TimeSpan::FromDays(1);
}

void Save(std::string_view key, DateTime moment) {
    StoredSettings::SetString(key, std::to_string(moment.Ticks()));
}

DateTime Load(std::string_view key, int resetHour) {
    // A moment already past is returned unchanged, which lets the caller see that it is due.
    if (const std::optional<DateTime> stored = DateTime::ParseTicks(StoredSettings::GetString(key))) return *stored;

    const DateTime next = NextAfter(Clock::Now(), resetHour);
    Save(key, next);
    return next;
}

}  // namespace Brackwater::DailyReset
