#pragma once

#include "engine/host/Clock.h"

namespace Platform {

/// The operating system's clock and time zone.
class SystemClock : public Engine::ClockSource {
public:
    Engine::DateTime UtcNow() const override;
    Engine::TimeSpan UtcOffset(Engine::DateTime utc) const override;
};

}  // namespace Platform
