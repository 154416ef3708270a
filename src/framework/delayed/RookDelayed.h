#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

struct PendingCall;

/// Names a delayed call. It may be kept, or dropped, for any time.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(Ref<PendingCall> call) : _call(call) {}

    bool IsPending() const;

    /// Does nothing once the call has run. Killed by another call, it still runs if it is due in that same frame.
    void Kill() const;

private:
    Ref<PendingCall> _call;
};

namespace RookDelayed {

DelayedCall Schedule(float delay, Action action);

/// Runs a function, or a method of the owner, once after that many seconds of scaled time; not if the owner has gone
/// by then. Calls that are due in one frame run newest first, after the game's systems.
template <class Owner, class F, class... Args>
DelayedCall Call(Owner* owner, float delay, F action, Args... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Schedule(delay, {owner, std::bind_front(action, owner, std::move(args)...)});
    } else {
        return Schedule(delay, {owner, std::bind_front(std::move(action), std::move(args)...)});
    }
}

}  // namespace RookDelayed
}  // namespace Rookery::inline Core
