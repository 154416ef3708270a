/*
 * Passes a vibration to the launch's device while the switch is on; the switch is per-launch
 * state, so turning it off does not carry over to the next launch.
 */
#include "engine/host/Device.h"

#include "engine/core/PerLaunch.h"
#include "engine/host/HostServices.h"

namespace Engine {
namespace {

struct HapticsSwitch {
    bool isOn = true;
};

}  // namespace

bool Haptics::IsEnabled() {
    return PerLaunch<HapticsSwitch>().isOn;
}

void Haptics::SetEnabled(bool enabled) {
    PerLaunch<HapticsSwitch>().isOn = enabled;
}

void Haptics::Play(HapticPreset preset) {
    if (IsEnabled()) HostServices::Current().device->Vibrate(preset);
}

}  // namespace Engine
