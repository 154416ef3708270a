#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "framework/core/ChangeQueue.h"
#include "framework/core/Systems.h"
#include "framework/core/WalkedList.h"

namespace Rookery::inline Core {

template <class T>
struct RookPriorityPair {
    std::shared_ptr<T> System;
    int Priority = 0;
};

/// A system that holds other systems and runs them phase by phase: the highest priority first, and among equals the
/// one added last.
class RookBaseScenario : public ISystem,
                         public IInitializeSystem,
                         public IDeinitializeSystem,
                         public IExecuteSystem,
                         public IExecuteFixedSystem,
                         public ICleanupSystem,
                         public IEnableSystem,
                         public IDisableSystem,
                         public IResetSystem {
public:
    explicit RookBaseScenario(std::string name);
    ~RookBaseScenario() override;

    const std::string& Name() const { return _name; }

    /// The system's `AddedToEngine` runs inside this call, unless the scenario is locked.
    virtual ISystem& Add(std::shared_ptr<ISystem> system, int priority);
    virtual std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> system);

    template <std::derived_from<ISystem> T>
    T& Add(int priority = 0) {
        if constexpr (Described<T>) RegisterTypes<T>();
        return static_cast<T&>(Add(std::shared_ptr<ISystem>(new T()), priority));
    }

    template <class T>
    std::shared_ptr<T> Remove() {
        for (const auto& entry : Systems()) {
            if (dynamic_cast<T*>(entry.System.get())) return std::dynamic_pointer_cast<T>(Remove(entry.System));
        }
        return nullptr;
    }

    /// The first of this scenario's own systems that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& entry : Systems()) {
            if (T* match = dynamic_cast<T*>(entry.System.get())) return match;
        }
        return nullptr;
    }

    /// By rising priority, and among equals in the order they were added.
    const std::vector<RookPriorityPair<ISystem>>& Systems() const { return _systems.Entries(); }

    /// While locked, additions and removals are queued.
    void Lock() { _changes.Lock(); }
    void Unlock();
    bool IsLocked() const { return _changes.IsLocked(); }

    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void Cleanup() override;

    /// A disabled scenario skips `Execute`, `ExecuteFixed` and `Cleanup`.
    void Disable() override;
    void Enable() override;
    void Reset() override;

    /// Rises whenever any scenario gains or loses a system, so that a remembered lookup can tell it is out of date.
    static int Revision();

    DESCRIBE(RookBaseScenario, ISystem, PROPERTIES(Name))

private:
    template <class T>
    using List = WalkedList<RookPriorityPair<T>>;

    template <class Phase>
    void Run(void (Phase::*step)());

    std::string _name;
    bool _enabled = true;
    List<ISystem> _systems;
    std::tuple<List<IInitializeSystem>, List<IDeinitializeSystem>, List<IDisableSystem>, List<IEnableSystem>,
               List<IExecuteSystem>, List<IExecuteFixedSystem>, List<ICleanupSystem>, List<IResetSystem>>
        _phases;
    ChangeQueue<RookPriorityPair<ISystem>> _changes;
};

/// A plain scenario, and the base of those that add their own systems.
class RookScenario : public RookBaseScenario {
public:
    using RookBaseScenario::RookBaseScenario;
};

}  // namespace Rookery::inline Core
