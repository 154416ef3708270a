#pragma once

#include "game/save/SaveSystem.h"

namespace Brackwater {

/// The scenario of what is kept between launches.
class Settings : public RookScenario {
public:
    Settings() : RookScenario("Settings") {}

    void AddedToEngine() override { Add<SaveSystem>(); }
    void RemovedFromEngine() override { Remove<SaveSystem>(); }
};

}  // namespace Brackwater
