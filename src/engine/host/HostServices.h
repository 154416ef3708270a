#pragma once

namespace Engine {

class ClockSource;
class Device;
class SettingsStore;
class WebClient;

/// What a launch uses of the machine. Each must outlive the launch; one left null is replaced by one in memory.
struct HostServices {
    SettingsStore* settings = nullptr;
    ClockSource* clock = nullptr;
    WebClient* web = nullptr;
    Device* device = nullptr;
    bool isDevMode = false;

    /// Those of this launch, none of them null.
    static const HostServices& Current();

    /// For the `World`.
    static void Install(const HostServices& services);
    static void BeginFrame(float unscaledSeconds);
};

}  // namespace Engine
