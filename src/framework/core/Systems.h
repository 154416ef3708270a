#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

/// A part of the game that lives in a scenario instead of a scene. It takes part in the phases whose interfaces it
/// implements, and can own subscriptions, tweens, routines and delayed calls.
class ISystem : public Referable {
public:
    virtual void AddedToEngine() {}
    virtual void RemovedFromEngine() {}

    DESCRIBE(ISystem, void)
};

/// After a level has loaded.
struct IInitializeSystem {
    virtual ~IInitializeSystem() = default;
    virtual void Initialize() = 0;
};

struct IDeinitializeSystem {
    virtual ~IDeinitializeSystem() = default;
    virtual void Deinitialize() = 0;
};

/// Every frame.
struct IExecuteSystem {
    virtual ~IExecuteSystem() = default;
    virtual void Execute() = 0;
};

/// Every physics step.
struct IExecuteFixedSystem {
    virtual ~IExecuteFixedSystem() = default;
    virtual void ExecuteFixed() = 0;
};

/// Before a level is unloaded.
struct ICleanupSystem {
    virtual ~ICleanupSystem() = default;
    virtual void Cleanup() = 0;
};

struct IEnableSystem {
    virtual ~IEnableSystem() = default;
    virtual void Enable() = 0;
};

struct IDisableSystem {
    virtual ~IDisableSystem() = default;
    virtual void Disable() = 0;
};

struct IResetSystem {
    virtual ~IResetSystem() = default;
    virtual void Reset() = 0;
};

}  // namespace Rookery::inline Core
