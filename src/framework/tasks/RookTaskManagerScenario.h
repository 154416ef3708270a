#pragma once

#include "framework/core/RookEngine.h"
#include "framework/tasks/RookTaskManager.h"

namespace Rookery::inline Tasks {

/// Holds the started task managers of automatic mode, and steps them each frame, the newest first.
class RookTaskManagerScenario : public RookScenario {
public:
    RookTaskManagerScenario() : RookScenario("Task Manager Scenario") {}

    void AddManager(RookTaskManager& manager) { _managers.Append(manager.shared_from_this()); }

    void RemoveManager(const RookTaskManager& manager) {
        _managers.RemoveIf([&](const auto& listed) { return listed.get() == &manager; });
    }

    void KillAll() {
        _managers.Walk([](const auto& manager) { manager->Kill(); });
    }

    void Execute() override {
        RookScenario::Execute();
        _managers.Walk([](const auto& manager) { manager->Execute(); });
    }

    void RemovedFromEngine() override { KillAll(); }

private:
    WalkedList<std::shared_ptr<RookTaskManager>> _managers;
};

}  // namespace Rookery::inline Tasks
