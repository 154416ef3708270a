/*
 * Holds the services of one launch: it begins with a set that works in memory, and `Install`
 * overwrites those for which it is given a pointer.
 */
#include "engine/host/HostServices.h"

#include "engine/core/PerLaunch.h"
#include "engine/host/Clock.h"
#include "engine/host/Device.h"
#include "engine/host/SettingsStore.h"
#include "engine/host/WebRequest.h"

namespace Engine {
namespace {

// The pointers in `services` aim at the members beside them, so this object must stay where it was
// built; a copy would still point into the first one.
struct Installed {
    SettingsStore memorySettings;
    ManualClock manualClock;
    WebClient offlineWeb;
    Device plainDevice;
    HostServices services{&memorySettings, &manualClock, &offlineWeb, &plainDevice};
};

}  // namespace

const HostServices& HostServices::Current() {
    return PerLaunch<Installed>().services;
}

void HostServices::Install(const HostServices& services) {
    HostServices& current = PerLaunch<Installed>().services;
    if (services.settings) current.settings = services.settings;
    if (services.clock) current.clock = services.clock;
    if (services.web) current.web = services.web;
    if (services.device) current.device = services.device;
    // A bool has no null to mean "keep", so each call replaces the mode.
    current.isDevMode = services.isDevMode;
}

void HostServices::BeginFrame(float unscaledSeconds) {
    Current().clock->Advance(TimeSpan::FromSeconds(unscaledSeconds));
}

}  // namespace Engine
