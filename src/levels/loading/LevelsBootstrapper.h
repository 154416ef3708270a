#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace Brackwater {

class LevelContainer;

/// The root of the scene in which template levels take turns.
class LevelsBootstrapper : public Singleton<LevelsBootstrapper> {
public:
    LevelContainer* CurrentLevel() const { return currentLevel; }

    /// Unloads the current level now; the new one appears on a later frame.
    LevelsBootstrapper& LoadLevel(std::string prefabPath);
    void UnloadCurrentLevel();

    // Each runs once, along with the others added before it.
    LevelsBootstrapper& OnBeginLoading(Action action) { return Add(onBeginLoading, std::move(action)); }
    LevelsBootstrapper& OnFinishLoading(Action action) { return Add(onFinishLoading, std::move(action)); }
    LevelsBootstrapper& OnBeginUnloading(Action action) { return Add(onBeginUnloading, std::move(action)); }
    LevelsBootstrapper& OnFinishUnloading(Action action) { return Add(onFinishUnloading, std::move(action)); }

    void OnDestroy() override { UnloadCurrentLevel(); }

    DESCRIBE(LevelsBootstrapper, Component, PROPERTIES(CurrentLevel))

private:
    LevelsBootstrapper& Add(Event<>& slot, Action action);
    Routine CreateLevel(std::string prefabPath);
    void LevelCreatedHandler(LevelContainer* level);

    Ref<LevelContainer> currentLevel;
    Event<> onBeginLoading;
    Event<> onFinishLoading;
    Event<> onBeginUnloading;
    Event<> onFinishUnloading;
};

}  // namespace Brackwater
