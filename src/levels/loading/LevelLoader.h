#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
struct SceneOperation;
}

namespace Brackwater {

/// Loads and unloads scenes beside the start-up scene, and reports how far it has come.
class LevelLoader : public Component {
public:
    /// The scene's name, and the progress from 0 to 1.
    using ProgressEvent = Event<const std::string&, float>;

    ProgressEvent EventBeginLoading;
    ProgressEvent EventProcessLoading;
    ProgressEvent EventFinishLoading;
    ProgressEvent EventBeginUnloading;
    ProgressEvent EventProcessUnloading;
    ProgressEvent EventFinishUnloading;

    float delayAfterSceneLoading = 0.25f;

    LevelLoader& LoadScene(std::string sceneName);
    LevelLoader& UnloadScene(std::string sceneName);

    /// With no scene loaded it only loads.
    LevelLoader& UnloadCurrentAndLoad(std::string sceneName);

    // Each runs once, and replaces the one set before.
    LevelLoader& OnBeginLoading(Action callback) { return Set(_beginLoadingCallback, std::move(callback)); }
    LevelLoader& OnFinishLoading(Action callback) { return Set(_finishLoadingCallback, std::move(callback)); }
    LevelLoader& OnBeginUnloading(Action callback) { return Set(_beginUnloadingCallback, std::move(callback)); }
    LevelLoader& OnFinishUnloading(Action callback) { return Set(_finishUnloadingCallback, std::move(callback)); }

    /// Empty after an unload, and after a load that failed.
    const std::string& CurrentScene() const { return _currentScene; }
    bool HasScene() const { return !_currentScene.empty(); }

    /// The last few scenes loaded, oldest first.
    const std::vector<std::string>& ScenesHistory() const { return scenesHistory; }

    DESCRIBE(LevelLoader, Component, FIELDS(delayAfterSceneLoading), PROPERTIES(CurrentScene, HasScene, ScenesHistory))

private:
    LevelLoader& Set(Action& slot, Action callback);
    Routine Replacing(std::string sceneName);
    Routine AsyncLoading(std::string sceneName);
    Routine AsyncUnloading(std::string sceneName);
    static Routine Follow(std::shared_ptr<SceneOperation> operation, std::string sceneName,
                          const ProgressEvent& report);
    void Remember(const std::string& sceneName);

    std::string _currentScene;
    std::vector<std::string> scenesHistory;
    Action _beginLoadingCallback;
    Action _finishLoadingCallback;
    Action _beginUnloadingCallback;
    Action _finishUnloadingCallback;
};

}  // namespace Brackwater
