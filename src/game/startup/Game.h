#pragma once

#include "framework/inject/RookInject.h"
#include "framework/log/A.h"

namespace Engine {
class UICamera;
class UIRoot;
}  // namespace Engine

namespace Brackwater {

class CameraService;
class LevelManager;
class RemoteConfigsLoader;

/// The entry point: the first component of the start-up scene. It registers the services, builds the scenarios and
/// the screens, waits for the publisher and opens the saved level. From then on it runs the scenarios.
class Game : public RookAbstractBootstrapper {
public:
    Verbosity verbosity = Verbosity::Verbose;
    bool stripHtmlTags = false;
    Ref<Object> developerTools;  // switched on only with --dev

    /// Its object is the parent of every screen's view.
    UIRoot& UiRoot() const { return *_uiRoot; }
    UICamera& UiCamera() const { return *_uiCamera; }
    LevelManager& GetLevelManager() const { return *_levelManager; }
    CameraService& GetCameraService() const { return *_cameraService; }
    RemoteConfigsLoader& GetRemoteConfigsLoader() const { return *_remoteConfigsLoader; }

    /// 1 at the first launch; 0 until the publisher has started.
    int GameSession() const { return _gameSession; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    DESCRIBE(Game, RookAbstractBootstrapper, FIELDS(verbosity, stripHtmlTags, developerTools), PROPERTIES(GameSession))

private:
    void Configure(RookInjectContainer& container) override;
    void InitializeSystems();
    void QuimblyInitializedHandler();
    void CountSession();
    void FirstStart();
    void LoadSavedLevel();
    void LevelLoadedHandler();

    Ref<UIRoot> _uiRoot;
    Ref<UICamera> _uiCamera;
    Ref<LevelManager> _levelManager;
    Ref<CameraService> _cameraService;
    Ref<RemoteConfigsLoader> _remoteConfigsLoader;
    int _gameSession = 0;
};

}  // namespace Brackwater
