#include "meta/progression/DailyReset.h"

#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"

namespace Brackwater::DailyReset {

DateTime NextAfter(DateTime date, int resetHour) {
    constexpr int HoursPerDay = 24;
    const DateTime today = date.Date() + TimeSpan::FromHours((resetHour % HoursPerDay + HoursPerDay) % HoursPerDay);
    return date < today ? today : today + TimeSpan::FromDays(1);
}

DateTime Renew(std::string_view key, int resetHour) {
    const DateTime next = NextAfter(Clock::Now(), resetHour);
    StoredSettings::SetString(key, std::to_string(next.Ticks()));
    return next;
}

DateTime Load(std::string_view key, int resetHour) {
    const std::optional<DateTime> stored = DateTime::ParseTicks(StoredSettings::GetString(key));
    return stored ? *stored : Renew(key, resetHour);
}

}  // namespace Brackwater::DailyReset
