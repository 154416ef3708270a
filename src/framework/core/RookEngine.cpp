/*
 * Keeps one root scenario per launch and forwards additions, removals and phase calls to it, while
 * the flat list of systems is gathered afresh by walking the tree.
 */
#include "framework/core/RookEngine.h"

namespace Rookery::inline Core::RookEngine {
namespace {

struct Root {
    std::unique_ptr<RookScenario> scenario = std::make_unique<RookScenario>("Systems");
};

// Depth first, a scenario before its contents, and by rising priority within each. `Find` takes
// the first match in this order, so a scenario of priority -1 is searched before one of 0.
void Collect(const RookBaseScenario& scenario, std::vector<ISystem*>& systems) {
    for (const auto& entry : scenario.Systems()) {
        systems.push_back(entry.System.get());
        if (const auto* nested = dynamic_cast<RookBaseScenario*>(entry.System.get())) Collect(*nested, systems);
    }
}

}  // namespace

RookScenario& Scenario() {
    return *PerLaunch<Root>().scenario;
}

// Destroys the former root. The swap itself leaves the revision as it was, which is why `Find`
// also compares the root's address.
void SetScenario(std::unique_ptr<RookScenario> scenario) {
    PerLaunch<Root>().scenario = std::move(scenario);
}

ISystem& Add(std::shared_ptr<ISystem> system, int priority) {
    return Scenario().Add(std::move(system), priority);
}

std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> system) {
    return Scenario().Remove(std::move(system));
}

std::vector<ISystem*> AllSystems() {
    std::vector<ISystem*> systems;
    Collect(Scenario(), systems);
    return systems;
}

void Initialize() {
    Scenario().Initialize();
}

void Deinitialize() {
    Scenario().Deinitialize();
}

void Execute() {
    Scenario().Execute();
}

void ExecuteFixed() {
    Scenario().ExecuteFixed();
}

void Cleanup() {
    Scenario().Cleanup();
}

void Disable() {
    Scenario().Disable();
}

void Enable() {
    Scenario().Enable();
}

void Reset() {
    Scenario().Reset();
}

}  // namespace Rookery::inline Core::RookEngine
