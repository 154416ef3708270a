/*
 * Links the handles that callers keep to the scenario that owns the pending calls.
 */
#include "framework/delayed/RookDelayed.h"

#include "framework/delayed/RookDelayedCallScenario.h"

namespace Rookery::inline Core {

bool DelayedCall::IsPending() const {
    // A call killed during the step stays listed until the unlock, so its flag counts too.
    return _call && _call->process && !_call->isKilled;
}

void DelayedCall::Kill() const {
    if (_call) RookDelayed::Scenario().Kill(*_call);
}

RookDelayedCallScenario& RookDelayed::Scenario() {
    return ServiceScenario<RookDelayedCallScenario>();
}

DelayedCall RookDelayed::Schedule(float delay, Action action) {
    return DelayedCall(&Scenario().Schedule(delay, std::move(action)));
}

}  // namespace Rookery::inline Core
