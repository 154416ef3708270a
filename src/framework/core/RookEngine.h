#pragma once

#include "engine/core/PerLaunch.h"
#include "framework/core/RookScenario.h"

namespace Rookery::inline Core {

/// The root of the tree of scenarios. Its entities and nodes are in framework/entities/RookNodes.h.
namespace RookEngine {

RookScenario& Scenario();
void SetScenario(std::unique_ptr<RookScenario> scenario);

ISystem& Add(std::shared_ptr<ISystem> system, int priority);
std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> system);

template <class T>
T& Add(int priority = 0) {
    return Scenario().Add<T>(priority);
}

template <class T>
std::shared_ptr<T> Remove() {
    return Scenario().Remove<T>();
}

/// Looks at the root's own members only, which are the scenarios.
template <class T>
T* Get() {
    return Scenario().Get<T>();
}

/// Every scenario below the root, each followed by what it holds.
std::vector<ISystem*> AllSystems();

/// The first system of that type in any scenario, or null. The answer is remembered, so it is cheap to ask often.
template <class T>
T* Find() {
    struct Lookup {
        int revision = -1;
        const RookScenario* root = nullptr;
        Ref<T> system;
    };
    Lookup& last = PerLaunch<Lookup>();
    if (last.revision == RookScenario::Revision() && last.root == &Scenario()) return last.system;
    last = {RookScenario::Revision(), &Scenario()};
    for (ISystem* system : AllSystems()) {
        last.system = dynamic_cast<T*>(system);
        if (last.system) break;
    }
    return last.system;
}

void Initialize();
void Deinitialize();
void Execute();
void ExecuteFixed();
void Cleanup();
void Disable();
void Enable();
void Reset();

}  // namespace RookEngine

/// The system, scenario or screen controller of that type, as in `The<LobbyController>().Show()`. Asking for one that
/// start-up has not created yet is a programming error; use `RookEngine::Find` where it may be missing.
template <class T>
T& The() {
    return *Ref<T>(RookEngine::Find<T>());
}

/// One of the framework's own scenarios, added on first use. They run after the game's.
template <class T>
T& ServiceScenario() {
    constexpr int Priority = -1;
    T* scenario = RookEngine::Find<T>();
    return scenario ? *scenario : RookEngine::Add<T>(Priority);
}

}  // namespace Rookery::inline Core
