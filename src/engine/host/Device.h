#pragma once

#include <string>

namespace Engine {

enum class HapticPreset { MediumImpact, RigidImpact };

/// The machine that the game runs on. This base is one that speaks English and cannot vibrate.
class Device {
public:
    virtual ~Device() = default;
    /// As `Application::SystemLanguage` gives it.
    virtual std::string SystemLanguage() const { return "English"; }
    virtual void Vibrate(HapticPreset) {}
};

/// Vibration, behind the player's switch. It is on at launch.
class Haptics {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// Does nothing while switched off.
    static void Play(HapticPreset preset);
};

}  // namespace Engine
