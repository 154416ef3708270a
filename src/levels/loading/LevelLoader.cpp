/*
 * Loads and unloads scenes in routines that run over several frames, with an event and a one-time
 * callback at the beginning and end of each. Follow is the shared waiting loop that turns an
 * operation's progress into events. _currentScene links the routines: a load that succeeds sets
 * it, an unload clears it, and Replacing reads it to decide whether there is something to unload
 * first.
 */
#include "levels/loading/LevelLoader.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Time.h"
#include "framework/log/A.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[LevelLoader]";
constexpr float UnloadDelay = 0.1f;
constexpr float ReadyToActivate = 0.9f;
constexpr size_t HistoryLength = 10;

int MillisecondsSince(double start) {
    return int((Time::UnscaledNow() - start) * 1000);
}

}  // namespace

LevelLoader& LevelLoader::LoadScene(std::string sceneName) {
    StartRoutine(AsyncLoading(std::move(sceneName)));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(std::string sceneName) {
    StartRoutine(AsyncUnloading(std::move(sceneName)));
    return *this;
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(std::string sceneName) {
    StartRoutine(Replacing(std::move(sceneName)));
    return *this;
}

LevelLoader& LevelLoader::Set(Action& slot, Action callback) {
    slot = std::move(callback);
    return *this;
}

Routine LevelLoader::Replacing(std::string sceneName) {
    // The name goes in as a copy, which matters because AsyncUnloading clears _currentScene and
    // still reports the name afterwards.
    if (HasScene()) co_await AsyncUnloading(_currentScene);
    co_await AsyncLoading(std::move(sceneName));
}

Routine LevelLoader::AsyncLoading(std::string sceneName) {
    A::Verbose(fmt::format("Start loading `{}` scene.", sceneName), Tag);
    const double start = Time::UnscaledNow();
    _beginLoadingCallback.CallOnce();
    EventBeginLoading(sceneName, 0);

    const auto operation = Scenes::LoadAsync(sceneName);
    // Holds the scene back until Follow has seen the progress reach 0.9 and allows it.
    operation->allowActivation = false;
    co_await Follow(operation, sceneName, EventProcessLoading);
    co_await Seconds(delayAfterSceneLoading);
    // Follow stops as soon as the operation is done and may not have reported its last progress,
    // so the 1 is sent here.
    EventProcessLoading(sceneName, 1);

    if (!operation->hasFailed) {
        Remember(sceneName);
        A::Verbose(fmt::format("Scene `{}` loaded in {} ms.", sceneName, MillisecondsSince(start)), Tag);
    }
    // This also comes after a failed load, so that whoever waits for the end is not left hanging.
    // The name is then whatever _currentScene held before, which is empty after a replacement.
    EventFinishLoading(_currentScene, 1);
    _finishLoadingCallback.CallOnce();
}

Routine LevelLoader::AsyncUnloading(std::string sceneName) {
    A::Verbose(fmt::format("Start unloading `{}` scene.", sceneName), Tag);
    const double start = Time::UnscaledNow();
    // The pause lets a caller chain OnBeginUnloading after the call that started the routine and
    // still have it run for this unload.
    co_await Seconds(UnloadDelay);
    _beginUnloadingCallback.CallOnce();
    EventBeginUnloading(sceneName, 0);

    co_await Follow(Scenes::UnloadAsync(sceneName), sceneName, EventProcessUnloading);
    EventProcessUnloading(sceneName, 1);

    // Cleared before the finish event, so that its listeners already find HasScene() false.
    _currentScene.clear();
    A::Verbose(fmt::format("Scene `{}` unloaded in {}ms.", sceneName, MillisecondsSince(start)), Tag);
    EventFinishUnloading(sceneName, 1);
    _finishUnloadingCallback.CallOnce();
}

Routine LevelLoader::Follow(std::shared_ptr<SceneOperation> operation, std::string sceneName,
                            const ProgressEvent& report) {
    float reported = 0;
    while (!operation->isDone) {
        // An event is sent only when the progress has moved, not on each frame.
        if (!Approximately(operation->progress, reported)) {
            reported = operation->progress;
            report(sceneName, reported);
        }
        if (reported >= ReadyToActivate) operation->allowActivation = true;
        co_await NextFrame();
    }
}

void LevelLoader::Remember(const std::string& sceneName) {
    _currentScene = sceneName;
    scenesHistory.push_back(sceneName);
    // With ten names kept, the eleventh load drops the oldest.
    if (scenesHistory.size() > HistoryLength) scenesHistory.erase(scenesHistory.begin());
}

}  // namespace Brackwater
