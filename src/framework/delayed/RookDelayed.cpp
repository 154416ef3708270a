#include "framework/delayed/RookDelayed.h"

#include "framework/delayed/RookDelayedCallScenario.h"

namespace Rookery::inline Core {

bool DelayedCall::IsPending() const {
    return _call && _call->process && !_call->isKilled;
}

void DelayedCall::Kill() const {
    if (_call) ServiceScenario<RookDelayedCallScenario>().Kill(*_call);
}

DelayedCall RookDelayed::Schedule(float delay, Action action) {
    return DelayedCall(&ServiceScenario<RookDelayedCallScenario>().Schedule(delay, std::move(action)));
}

}  // namespace Rookery::inline Core
