#pragma once

#include "engine/core/Event.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Lets a view or a controller hook its events once, and hear them only between `AddHandlers` and `RemoveHandlers`.
class Handlers {
public:
    bool HasHandlers() const { return _isHasHandlers; }
    void AddHandlers() { _isHasHandlers = true; }
    void RemoveHandlers() { _isHasHandlers = false; }

protected:
    /// As `Event::Add`; `self` is the view or controller itself.
    template <class Owner, class F, class... Args>
    void Hook(Event<Args...>& event, Owner* self, F handler) {
        event.Add(self, [this, call = Callback<Args...>(self, std::move(handler))](Args... args) {
            if (_isHasHandlers) call(args...);
        });
    }

private:
    bool _isHasHandlers = false;
};

}  // namespace Brackwater
