#pragma once

#include "framework/core/RookScenario.h"

namespace Brackwater {

/// The scenario of the battle's systems.
class Gameplay : public RookScenario {
public:
    Gameplay() : RookScenario("Gameplay") {}

    void AddedToEngine() override;
    void RemovedFromEngine() override;
};

}  // namespace Brackwater
