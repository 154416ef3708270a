/*
 * Turns a request for a level into a scene load or, for a template, into a load inside the
 * bootstrapper's scene. The public methods end in Ask, apart from UnloadLevel, and Ask either
 * begins the request or parks it in _waiting while _isLoading is set. Begin starts the work, and
 * the loader's and bootstrapper's callbacks carry it on to LoadingPostprocess, which clears the
 * flag and begins the parked request. Each path of a load has to arrive there, or later requests
 * would wait for good.
 */
#include "levels/loading/LevelManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "framework/core/RookEngine.h"
#include "framework/entities/RookNodes.h"
#include "framework/extensions/ListExtension.h"
#include "framework/log/A.h"
#include "levels/LevelContainer.h"
#include "levels/loading/LevelLoader.h"
#include "levels/loading/LevelsBootstrapper.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[LevelManager]";

}  // namespace

void LevelManager::OnCreate() {
    _loader = GetComponent<LevelLoader>();
    // A missing loader is reported and then added, because the other methods use _loader without a
    // check.
    if (A::Assert(!_loader, "A LevelLoader is required on the same object.", Tag)) {
        _loader = &GetObject().AddComponent<LevelLoader>();
    }
}

void LevelManager::SwitchPreset(int alternative) {
    if (alternative < 0 || alternativePresets.empty()) return;
    levelsPreset = alternativePresets[ListExtension::HasIndex(alternativePresets, alternative) ? alternative : 0];
}

int LevelManager::TotalLevels() const {
    return LacksPreset() ? 0 : int(levelsPreset->levels.size());
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
    return _loader->ScenesHistory();
}

bool LevelManager::IsLevelLoaded() const {
    // For a template level this is about the bootstrapper's scene, so it can be true while the
    // template is still being made.
    return _loader && _loader->HasScene();
}

LevelManager& LevelManager::LoadLevel(int index) {
    A::Verbose("[LevelManager] LoadLevel()");
    const LevelItem* level = FindLevel(index);
    return level ? LoadLevel(level->Name(), level->IsPrefab()) : *this;
}

LevelManager& LevelManager::LoadRandom() {
    A::Verbose("[LevelManager] LoadRandom()");
    return LoadLevel(SelectRandomLevel());
}

LevelManager& LevelManager::LoadLevel(std::string name, bool fromPrefab) {
    return Ask({.name = std::move(name), .fromPrefab = fromPrefab, .unloadsCurrent = false});
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int index) {
    A::Verbose("[LevelManager] UnloadCurrentAndLoad()");
    const LevelItem* level = FindLevel(index);
    return level ? UnloadCurrentAndLoad(level->Name(), level->IsPrefab()) : *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoadRandom() {
    A::Verbose("[LevelManager] UnloadCurrentAndLoadRandom()");
    return UnloadCurrentAndLoad(SelectRandomLevel());
}

LevelManager& LevelManager::UnloadCurrentAndLoad(std::string name, bool fromPrefab, bool writeAsLast) {
    return Ask({.name = std::move(name), .fromPrefab = fromPrefab, .writeAsLast = writeAsLast});
}

LevelManager& LevelManager::UnloadLevel(std::string sceneName) {
    A::Verbose("[LevelManager] UnloadLevel()");
    _loader->UnloadScene(std::move(sceneName)).OnBeginUnloading({this, &LevelManager::UnloadingPreprocess});
    return *this;
}

LevelManager& LevelManager::OnLoaded(Action callback) {
    _loadedCallback = std::move(callback);
    return *this;
}

// The callback runs at the end of UnloadingPreprocess. The framework has then let go of the old
// level, but its scene or template objects have not been removed yet.
LevelManager& LevelManager::OnUnloaded(Action callback) {
    _unloadedCallback = std::move(callback);
    return *this;
}

bool LevelManager::LacksPreset() const {
    return A::Assert(!levelsPreset, "LevelsPreset is not setted!", Tag);
}

const LevelItem* LevelManager::FindLevel(int index) const {
    if (LacksPreset()) return nullptr;
    if (ListExtension::HasIndex(levelsPreset->levels, index)) return &levelsPreset->levels[index];
    A::Warning(fmt::format("Index of level out of bounds ({}).", index), Tag);
    return nullptr;
}

int LevelManager::SelectRandomLevel() {
    // The 0 does no harm without a preset, since FindLevel makes the same check and drops the
    // request.
    if (LacksPreset()) return 0;
    // Made at the first draw and kept, so that one selector serves the draws that follow.
    if (!_randomLevels) _randomLevels.emplace(*levelsPreset);
    return _randomLevels->SelectRandomLevel();
}

LevelManager& LevelManager::Ask(Request request) {
    // An unknown name is dropped here, before any state changes, so the current level and a parked
    // request stay as they are.
    if (!Resources::Load(request.name)) {
        A::Error(fmt::format("There is no level `{}`.", request.name), Tag);
    } else if (_isLoading) {
        // When its turn comes, the level now loading will be in place, so it must be unloaded even
        // if the caller asked for a plain load. There is room for one request only: if B and then
        // C are asked for while A loads, B is never begun and C replaces A.
        request.unloadsCurrent = true;
        _waiting = std::move(request);
    } else {
        Begin(request);
    }
    return *this;
}

void LevelManager::Begin(const Request& request) {
    const std::string& scene = request.fromPrefab ? _levelsBootstrapperSceneName : request.name;
    A::Log(fmt::format("UnloadCurrentAndLoad. aLevelName: {} | SceneName: {} | LastLevelIsPrefab: {}", request.name,
                       scene, _lastLevelIsPrefab),
           Tag);
    _isLoading = true;
    // A template loaded with writeAsLast off leaves the name that LastScene() gives unchanged.
    if (request.writeAsLast || !request.fromPrefab) _lastLevel = request.name;
    _lastLevelIsPrefab = request.fromPrefab;
    if (request.unloadsCurrent && LevelContainer::Instance()) LevelContainer::Instance()->Abandon();

    const Action preprocess{this, &LevelManager::UnloadingPreprocess};
    // The bootstrapper's scene is already there, so it stays and only the template inside it
    // changes. The callback must be set before LoadTemplate, because the bootstrapper unloads its
    // old level within that call.
    if (request.fromPrefab && LevelsBootstrapper::Instance()) {
        LevelsBootstrapper::Instance()->OnBeginUnloading(preprocess);
        return LoadTemplate(request.name);
    }
    if (request.unloadsCurrent) {
        _loader->UnloadCurrentAndLoad(scene).OnBeginUnloading(preprocess);
    } else {
        _loader->LoadScene(scene);
    }
    // The request is captured by value, as the caller's object is gone by the time the scene has
    // loaded.
    _loader->OnFinishLoading({this, [this, request] { SceneLoadedHandler(request); }});
}

void LevelManager::SceneLoadedHandler(const Request& request) {
    Object* scene = Scenes::Find(_loader->CurrentScene());
    if (scene && setLoadedSceneAsActive) Scenes::SetActive(*scene);
    // For a template the scene is only the first half. _isLoading stays set until the bootstrapper
    // has made the level too.
    if (request.fromPrefab) {
        LoadTemplate(request.name);
    } else {
        LoadingPostprocess();
    }
}

void LevelManager::LoadTemplate(const std::string& path) {
    LevelsBootstrapper* bootstrapper = LevelsBootstrapper::Instance();
    // Without a bootstrapper nothing would report the end, so the load is closed here and
    // _isLoading does not stay set.
    if (A::Assert(!bootstrapper, "The bootstrapper scene has no LevelsBootstrapper.", Tag)) return LoadingPostprocess();
    bootstrapper->OnFinishLoading({this, &LevelManager::LoadingPostprocess}).LoadLevel(path);
}

// Runs when unloading begins, while the old level's objects still exist and can be found under
// entityContainerName.
void LevelManager::UnloadingPreprocess() {
    RookEngine::RemoveEntitiesFromHierarchy(entityContainerName);
    RookEngine::Cleanup();
    _unloadedCallback.CallOnce();
}

// Entities are added before Initialize, so that it finds the new level's ones. EventFinishLoading
// is raised for each load that ends, even one about to be replaced, whereas the loaded callback is
// held back: if B is parked while A loads, the event comes twice and the callback once, after B.
void LevelManager::LoadingPostprocess() {
    _isLoading = false;
    RookEngine::AddEntitiesFromHierarchy(entityContainerName);
    RookEngine::Initialize();
    EventFinishLoading();
    // The callback belongs to the last load asked for.
    if (const auto next = std::exchange(_waiting, {})) return Begin(*next);
    _loadedCallback();
    _loadedCallback = {};
}

}  // namespace Brackwater
