/*
 * Brings the game from the start-up scene to the lobby, in steps that depend on each other.
 * Configure finds the services, and Start uses them to build the scenarios and screens behind the
 * transition screen. The rest waits for the publisher's event, whose handler mends the save, pays
 * what is owed, counts the session and loads a level. Once that level is loaded, the transition
 * hides and the lobby or an interrupted diorama visit opens.
 */
#include "game/startup/Game.h"

#include "battle/units/cameras/CameraService.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/StoredSettings.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"
#include "framework/delayed/RookDelayed.h"
#include "game/analytics/StatsWrapper.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveRepair.h"
#include "game/scenarios/Gameplay.h"
#include "game/scenarios/Menu.h"
#include "game/scenarios/Settings.h"
#include "game/settings/GameSettings.h"
#include "game/startup/Screens.h"
#include "game/utils/Counters.h"
#include "game/utils/TransformExtension.h"
#include "levels/loading/LevelManager.h"
#include "levels/screens/debriefing/DebriefingController.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/progression/daily/DailyRewardsManager.h"
#include "meta/progression/diorama/DioramaController.h"
#include "meta/progression/pass/BattlePassController.h"
#include "publisher/Services.h"
#include "ui/kit/screen/ResizeScreenHandler.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float LobbyDelay = 0.25f;
constexpr std::string_view SessionKey = "gameSession";

/// Registers the first `T` on or below the object.
template <class T>
T* Provide(RookInjectContainer& container, const Object& within) {
    T* service = within.GetComponentInChildren<T>(Include::Inactive);
    // The assertion reports when its condition is true, hence the negation: a missing service is
    // what triggers it.
    A::Assert(!service, fmt::format("The start-up scene has no `{}`.", T::TypeName), "[Game]");
    container.RegisterSingleton(service);
    return service;
}

}  // namespace

// Start reads the UI root found here, so this has to run first. The UI and the cameras are looked
// up from the scene's root, the other services on or below this object.
void Game::Configure(RookInjectContainer& container) {
    const Object& scene = GetObject().Root();
    container.RegisterSingleton(this);
    _uiRoot = Provide<UIRoot>(container, scene);
    _uiCamera = Provide<UICamera>(container, scene);
    _levelManager = Provide<LevelManager>(container, GetObject());
    _cameraService = Provide<CameraService>(container, scene);

    _remoteConfigsLoader = Provide<RemoteConfigsLoader>(container, GetObject());
    Provide<ResizeScreenHandler>(container, GetObject());
    Provide<GameSettings>(container, GetObject());
}

void Game::Start() {
    A::Settings().verbosity = verbosity;
    A::Settings().stripHtmlTags = stripHtmlTags;
    Time::SetTargetFrameRate(FramesPerSecond);
    if (developerTools) developerTools->SetActive(Application::IsDevMode());
    Inventory::Load();
    TransformExtension::ActivateAll(_uiRoot->GetObject());
    InitializeSystems();
    CreateScreens(The<Menu>());
    // With a view missing the launch ends here: the publisher's event gets no handler, so the save
    // is not repaired and no level loads.
    if (ScreenControllerBase::IsAnyViewMissing()) {
        SetEnabled(false);
        return Application::Quit();
    }
    // Covers the screen until LevelLoadedHandler hides it.
    The<TransitionController>().ShowImmediately();
    Publisher::Sdk().EventInitialized.Add(this, &Game::QuimblyInitializedHandler);
}

void Game::Update() {
    RookEngine::Execute();
}

void Game::FixedUpdate() {
    RookEngine::ExecuteFixed();
}

// The inventory also stores itself with every frame that changed it; these cover a change made since.
void Game::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) Inventory::Save();
}

void Game::OnQuit() {
    Inventory::Save();
}

void Game::InitializeSystems() {
    // Settings brings the SaveSystem, so it goes in before the scenarios and screens that may ask
    // for the record.
    RookEngine::Add<Settings>();
    RookEngine::Add<Menu>();
    RookEngine::Add<Gameplay>();
}

void Game::QuimblyInitializedHandler() {
    // Comes before LoadSavedLevel, which picks the level preset by a remote value.
    _remoteConfigsLoader->InitializeABTest();
    Haptics::SetEnabled(Saved().enableVibro);
    // The repair goes before the payout, so that an owed reward is first cut to what a level can
    // owe. It also lifts a negative levelIndex to 0 before LoadSavedLevel uses it.
    if (Repair(Saved(), The<DebriefingController>().MostOwedReward())) The<SaveSystem>().Save();
    DebriefingController::PayUnpaidReward();
    CountSession();
    LoadSavedLevel();
    The<BattlePassController>().Initialize();
}

void Game::LoadSavedLevel() {
    // The handler is set before any load begins, so that the end of the load can't be missed.
    _levelManager->OnLoaded({this, &Game::LevelLoadedHandler});
    // Switching comes before the comparison below, as the number of levels depends on the preset.
    // With 30 levels, index 29 loads the last one and index 30 a random one.
    _levelManager->SwitchPreset(Remote().LevelsPresetAB.switchTo);
    if (Saved().levelIndex < _levelManager->TotalLevels()) {
        _levelManager->LoadLevel(Saved().levelIndex);
    } else {
        _levelManager->LoadRandom();
    }
}

void Game::CountSession() {
    _gameSession = StoredSettings::GetInt(SessionKey);
    // At the first launch the count goes from 0 to 1, which runs FirstStart; a stored 4 becomes 5
    // and does not.
    AddTo(_gameSession, 1);
    StoredSettings::SetInt(SessionKey, _gameSession);
    if (_gameSession == 1) FirstStart();
}

void Game::FirstStart() {
    // The publisher's handler has already passed the record's setting to Haptics, so both the
    // device and the record are switched off here.
    Haptics::SetEnabled(false);
    Saved().enableVibro = false;
}

void Game::LevelLoadedHandler() {
    The<TransitionController>().Hide();
    RookDelayed::Call(this, LobbyDelay, [] {
        // A resumed diorama visit takes the place of the lobby; the daily rewards and unopened
        // boosters are asked for in both cases.
        if (!The<DioramaController>().ResumeVisit()) The<NavBarController>().OpenLobby();
        DailyRewardsManager::Instance()->Show();
        The<BoostersController>().ShowUnopened();
    });
    StatsWrapper::Track(TrackId::GameStarted);
    Publisher::Sdk().NotifyGameInteractable();
}

}  // namespace Brackwater
