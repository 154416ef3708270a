#pragma once

#include <string_view>

#include "engine/host/DateTime.h"
#include "framework/Namespaces.h"

/// The moment at which something that happens once a day is next due. It goes by the device's local clock, and is
/// stored as a tick count.
namespace Brackwater::DailyReset {

/// The first time after `date` that the clock strikes that hour, which counts modulo 24.
DateTime NextAfter(DateTime date, int resetHour);

void Save(std::string_view key, DateTime moment);

/// The stored moment. One that is missing or malformed gives way to the next reset, which is stored.
DateTime Load(std::string_view key, int resetHour);

}  // namespace Brackwater::DailyReset
