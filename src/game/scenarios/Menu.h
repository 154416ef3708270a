#pragma once

#include "framework/core/RookEngine.h"

namespace Brackwater {

/// The logic of one screen. A controller is also an `ISystem`, and builds its view when it joins the menu.
struct IController {
    virtual ~IController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The scenario of the screen controllers, which it keeps in the order of their creation.
class Menu : public RookScenario {
public:
    Menu() : RookScenario("Menu") {}

    template <std::derived_from<IController> T>
    T& Create() {
        return Add<T>();
    }

    template <std::derived_from<IController> T>
    T* GetController() const {
        return Get<T>();
    }

    template <std::derived_from<IController> T>
    bool ContainsController() const {
        return Get<T>() != nullptr;
    }

    template <std::derived_from<IController> T>
    void DestroyController() {
        Remove<T>();
    }
};

}  // namespace Brackwater
