#pragma once

#include "engine/assets/Scenes.h"
#include "engine/core/PerLaunch.h"

namespace Publisher {

/// The base of a component `T` of which the scenes hold exactly one.
template <class T>
class SceneSingleton : public Engine::Component {
public:
    /// Found on first use, active or not. Null when there is none.
    static T* Instance() {
        Engine::Ref<T>& instance = Engine::PerLaunch<Found>().instance;
        if (!instance) instance = Engine::Scenes::FindComponent<T>(Engine::Include::Inactive);
        return instance;
    }

private:
    struct Found {
        Engine::Ref<T> instance;
    };
};

}  // namespace Publisher
