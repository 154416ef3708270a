/*
 * Owns the pending calls, counts them down once a frame and erases the finished ones whenever no
 * lock is held.
 */
#include "framework/delayed/RookDelayedCallScenario.h"

#include "engine/core/Time.h"

namespace Rookery::inline Core {

PendingCall& RookDelayedCallScenario::Schedule(float delay, Action action) {
    // Each call has its own allocation, so references to it survive the growth of the vector.
    PendingCall& call = *_delayedCalls.emplace_back(std::make_unique<PendingCall>());
    call.delay = delay;
    call.process = std::move(action);
    return call;
}

void RookDelayedCallScenario::Kill(PendingCall& call) {
    call.isKilled = true;
    DropFinished();
}

void RookDelayedCallScenario::Clear() {
    for (const auto& call : _delayedCalls) call->process = nullptr;
    DropFinished();
}

void RookDelayedCallScenario::Lock() {
    // Only the outermost lock takes the count; a nested one keeps it.
    if (_lockCount++ == 0) _countWhenLocked = _delayedCalls.size();
}

void RookDelayedCallScenario::Unlock() {
    _lockCount = std::max(_lockCount - 1, 0);
    DropFinished();
}

void RookDelayedCallScenario::Execute() {
    RookScenario::Execute();
    const float elapsed = Time::Delta();
    Lock();
    // With three calls at the lock, indices 2, 1 and 0 are visited; one scheduled meanwhile lands
    // at 3 and waits. Nothing is erased under the lock, so the indices hold.
    for (size_t i = _countWhenLocked; i-- > 0;) {
        PendingCall& call = *_delayedCalls[i];
        call.delay -= elapsed;
        if (call.delay <= 0) call.process.CallOnce();
    }
    Unlock();
}

void RookDelayedCallScenario::DropFinished() {
    if (_lockCount > 0) return;
    std::erase_if(_delayedCalls, [](const auto& call) { return call->isKilled || !call->process; });
}

}  // namespace Rookery::inline Core
