#pragma once

#include <SDL_haptic.h>

#include "engine/host/Device.h"

namespace Platform {

/// The user's language, and the first haptic device that can rumble, if there is one.
class SdlDevice : public Engine::Device {
public:
    SdlDevice() = default;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice() override;

    std::string SystemLanguage() const override;
    void Vibrate(Engine::HapticPreset preset) override;

private:
    /// Searching the devices takes a while, so it waits for the first vibration.
    void FindHaptic();

    bool _hasSearched = false;
    SDL_Haptic* _haptic = nullptr;
};

}  // namespace Platform
