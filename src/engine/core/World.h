#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/host/HostServices.h"

namespace Engine {

/// What a launch is given by the program that runs it.
struct Host {
    /// Searched in order, so an earlier folder lies over a later one.
    std::vector<std::filesystem::path> assetFolders;
    uint64_t seed = 1;
    int screenWidth = 828;
    int screenHeight = 1792;
    HostServices services;
};

/// One launch of the engine, and its frame loop. One exists at a time; destroying it drops every object, without
/// callbacks, and all `PerLaunch` state.
class World {
public:
    explicit World(Host host = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame of that many real seconds, up to the point where it can be drawn.
    void Step(float seconds = 1.0f / 60);

    /// Runs frames of 1/60 s for that long.
    void Run(float seconds);

    void SetFocus(bool hasFocus);

    /// Tells the components that the game ends, and commits what they store.
    void Quit();
};

}  // namespace Engine
