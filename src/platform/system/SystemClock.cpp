/*
 * Turns the system's time and time zone rules into the engine's own types, counting from the Unix
 * epoch.
 */
#include "platform/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Platform {

using Engine::DateTime;
using Engine::TimeSpan;

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const auto seconds = std::time_t((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included: 7200 seconds for a
    // zone then two hours ahead.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan();
}

}  // namespace Platform
