#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// One stored function. Calling an empty one does nothing, and it may be replaced or cleared while it runs.
///
/// Give it an owner, as in `{this, [this] { ... }}` or `{this, &Lobby::Show}`, whenever what it captures can go away
/// first: it then reads as empty once the owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>)
    Callback(F function) : _function(std::make_shared<Function>(std::move(function))) {}

    /// `handler` is a function or a method of the owner. It takes all the arguments, or none.
    template <class Owner, class F>
    Callback(Owner* owner, F handler) : Callback(Adapt(owner, std::move(handler))) {
        _owner = owner->GetHandle();
    }

    explicit operator bool() const { return _function && (!_owner.WasSet() || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;
        (*running)(args...);
    }

    /// Clears the callback and then calls it, so that it runs once and may set its own successor.
    void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

    Handle GetOwner() const { return _owner; }

private:
    using Function = std::function<void(Args...)>;

    template <class Owner, class F>
    static auto Adapt([[maybe_unused]] Owner* owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return [owner, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::invocable<F, Owner*, Args...>) {
                    (owner->*handler)(args...);
                } else {
                    (owner->*handler)();
                }
            };
        } else if constexpr (std::invocable<F&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    std::shared_ptr<Function> _function;
    Handle _owner;
};

using Action = Callback<>;

}  // namespace Engine
