#pragma once

#include "engine/core/Callback.h"
#include "framework/core/RookEngine.h"

namespace Rookery::inline Core {

struct PendingCall : Referable {
    float delay = 0;  // seconds left
    Action process;
    bool isKilled = false;
};

/// Counts the delayed calls down and runs those that are due. What they schedule or kill takes effect after the step.
class RookDelayedCallScenario : public RookScenario {
public:
    RookDelayedCallScenario() : RookScenario("Delayed Call Scenario") {}

    PendingCall& Schedule(float delay, Action action);
    void Kill(PendingCall& call);
    void Clear();

    /// While locked, as during the step, a new call is not counted down yet and a killed one still is.
    void Lock();
    void Unlock();

    void Execute() override;
    void RemovedFromEngine() override { Clear(); }

private:
    void DropFinished();

    std::vector<std::unique_ptr<PendingCall>> _delayedCalls;
    int _lockCount = 0;
    size_t _countWhenLocked = 0;
};

namespace RookDelayed {

/// Added to the engine on first use.
RookDelayedCallScenario& Scenario();

}  // namespace RookDelayed

}  // namespace Rookery::inline Core
