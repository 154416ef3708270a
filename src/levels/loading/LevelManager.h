#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "levels/loading/LevelsPreset.h"
#include "levels/loading/RandomLevels.h"

namespace Brackwater {

class LevelLoader;

/// The only way into a level: by its index in the preset, by name, or at random. Around every load it takes the old
/// level's entities out of the framework and puts the new ones in.
///
/// Every load finishes on a later frame. One that is asked for during another waits for it, and then replaces its
/// level.
class LevelManager : public Component {
public:
    Event<> EventFinishLoading;

    Ref<LevelsPreset> levelsPreset;
    std::vector<Ref<LevelsPreset>> alternativePresets;
    std::string entityContainerName = "Stage";
    bool setLoadedSceneAsActive = false;

    /// Past the last alternative it takes the first. Below 0, or with none, the preset stays.
    void SwitchPreset(int alternative);
    int TotalLevels() const;

    LevelManager& LoadLevel(int index);
    LevelManager& LoadRandom();
    LevelManager& LoadLevel(std::string name, bool fromPrefab);

    LevelManager& UnloadCurrentAndLoad(int index);
    LevelManager& UnloadCurrentAndLoadRandom();
    LevelManager& UnloadCurrentAndLoad(std::string name, bool fromPrefab, bool writeAsLast = true);
    LevelManager& Restart() { return UnloadCurrentAndLoad(LastScene(), LastLevelIsPrefab()); }
    LevelManager& UnloadLevel(std::string sceneName);

    // Each runs once, and replaces the one set before.
    LevelManager& OnLoaded(Action callback);
    LevelManager& OnUnloaded(Action callback);

    /// The scene's name or the template's path of the level that is loaded, or being loaded.
    const std::string& LastScene() const { return _lastLevel; }
    bool LastLevelIsPrefab() const { return _lastLevelIsPrefab; }
    void SetLastLevelIsPrefab(bool isPrefab) { _lastLevelIsPrefab = isPrefab; }
    const std::vector<std::string>& ScenesHistory() const;
    bool IsLevelLoaded() const;
    bool IsLoading() const { return _isLoading; }

    void OnCreate() override;

    DESCRIBE(LevelManager, Component,
             FIELDS(levelsPreset, alternativePresets, _levelsBootstrapperSceneName, entityContainerName,
                    setLoadedSceneAsActive),
             PROPERTIES(TotalLevels, LastScene, LastLevelIsPrefab, IsLevelLoaded, IsLoading))

private:
    struct Request {
        std::string name;
        bool fromPrefab = false;
        bool unloadsCurrent = true;
        bool writeAsLast = true;
    };

    bool LacksPreset() const;
    const LevelItem* FindLevel(int index) const;
    int SelectRandomLevel();
    LevelManager& Ask(Request request);
    void Begin(const Request& request);
    void SceneLoadedHandler(const Request& request);
    void LoadTemplate(const std::string& path);
    void UnloadingPreprocess();
    void LoadingPostprocess();

    std::string _levelsBootstrapperSceneName;
    std::optional<RandomLevels> _randomLevels;
    Ref<LevelLoader> _loader;
    Action _loadedCallback;
    Action _unloadedCallback;
    std::string _lastLevel;
    bool _lastLevelIsPrefab = false;
    bool _isLoading = false;
    std::optional<Request> _waiting;
};

}  // namespace Brackwater
