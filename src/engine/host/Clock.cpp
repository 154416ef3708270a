#include "engine/host/Clock.h"

#include <charconv>

#include "engine/host/HostServices.h"

namespace Engine {
namespace {

constexpr uint64_t LocalMark = uint64_t{1} << 63;
constexpr int64_t TicksCeiling = int64_t{1} << 62;

const ClockSource& Source() {
    return *HostServices::Current().clock;
}

/// The offset that is in force at a local time, which near a change of summer time is not that of the same UTC time.
TimeSpan OffsetAtLocal(DateTime local) {
    return Source().UtcOffset(local - Source().UtcOffset(local));
}

}  // namespace

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    return Source().UtcNow();
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + Source().UtcOffset(utc);
}

std::string Clock::ToBinaryText(DateTime local) {
    int64_t ticks = local.Ticks() - OffsetAtLocal(local).Ticks();
    if (ticks < 0) ticks += TicksCeiling;
    return std::to_string(int64_t(uint64_t(ticks) | LocalMark));
}

std::optional<DateTime> Clock::ParseBinaryText(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;

    int64_t ticks = value & (TicksCeiling - 1);
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
    ticks += Source().UtcOffset(DateTime::FromTicks(ticks)).Ticks();
    if (ticks > TimeSpan::MaxTicks) return std::nullopt;
    return DateTime::FromTicks(ticks);
}

}  // namespace Engine
