#pragma once

#include "engine/core/Component.h"
#include "framework/core/Systems.h"
#include "framework/pools/RookPoolPreset.h"

namespace Rookery::inline Pools {

/// Fills the pools of some presets a few at a time, and reports its progress. With nothing to load it starts and
/// completes at once.
class RookPoolLoading {
public:
    std::vector<Ref<RookPoolPreset>> pools;
    int countPerStep = 5;  // pools a frame

    Event<RookPoolLoading&> EventStart;
    Event<RookPoolLoading&, float> EventProcess;  // up to 1
    Event<RookPoolLoading&> EventComplete;

    /// Each runs once.
    RookPoolLoading& OnStart(Action callback);
    RookPoolLoading& OnComplete(Action callback);

    bool IsStarted() const { return _isStarted; }

protected:
    /// False when there is nothing to load.
    bool Begin();
    void ReportStart();
    void LoadBatch();

private:
    void Complete();

    std::vector<RookPoolItem> _items;
    size_t _current = 0;
    bool _isStarted = false;
    Action _startCallback;
    Action _completeCallback;
};

/// The pool loader as a component. It begins in the frame after `StartLoading`.
class RookPoolLoader : public Component, public RookPoolLoading {
public:
    bool loadOnStart = false;

    void StartLoading();
    void Start() override;

    DESCRIBE(RookPoolLoader, Component, FIELDS(pools, countPerStep, loadOnStart))

private:
    Routine Load();
};

/// The pool loader as a system of a scenario.
class RookPoolLoaderSystem : public ISystem, public IExecuteSystem, public RookPoolLoading {
public:
    RookPoolLoaderSystem& AddPreset(std::string_view path);
    void StartLoading();
    void Execute() override;
};

}  // namespace Rookery::inline Pools
