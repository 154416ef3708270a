#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

/// The base of a scene component `T` that exists once. A second one destroys its own object.
/// `T` is described with `Component` as its base.
template <class T>
class Singleton : public Component {
public:
    /// Null before the component is created and after it is gone.
    static T* Instance() { return PerLaunch<Slot>().instance; }

    void OnCreate() override {
        if (Instance() && !Instance()->GetObject().IsDoomed()) return GetObject().Destroy();
        PerLaunch<Slot>().instance = static_cast<T*>(this);
        OnBecameInstance();
    }

protected:
    /// The creation step of the one that stays.
    virtual void OnBecameInstance() {}

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace Rookery::inline Core
