/*
 * Leads the army through the stages of one level. Start fits the stage count to the spawner
 * groups, places the camera points and wakes stage 0. A win raises _currentStage and starts
 * Advance, which wakes the next spawners, merges the squads, marches the army, moves the camera
 * and opens the stage; the win of the last stage only clears stationary units and merges the
 * squads. _currentStage picks the spawner group, the camera point and the deck alike, and unit
 * events keep the camera group up to date.
 */
#include "levels/stages/SubLevelsSwitcher.h"

#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/cameras/CameraService.h"
#include "engine/core/Time.h"
#include "framework/core/RookEngine.h"
#include "framework/inject/RookInject.h"
#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/settings/GameSettings.h"
#include "levels/LevelContainer.h"
#include "levels/flow/Army.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/locations/LocationsSettings.h"
#include "levels/stages/Spawners.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

constexpr float MarchDelay = 0.5f;
constexpr float HandDelay = 1.5f;

/// A trap's effect can break a march off, so the order is given again this often.
constexpr double RepeatOrderSeconds = 2;

/// An army that is held up for good gets its hand where it stands.
constexpr double LongestMarchSeconds = 30;

void KillStationaryUnits() {
    for (Unit* unit : The<UnitsSystem>().GetStationaryUnits()) unit->Kill(true);
}

}  // namespace

void SubLevelsSwitcher::OnCreate() {
    RookInject::Inject(this);
    // Only a count of 0 or less is taken from the groups; Start checks a count set beforehand
    // against them.
    if (sublevelsCount <= 0 && _spawnersManager) sublevelsCount = int(_spawnersManager->spawnersContainers.size());
}

void SubLevelsSwitcher::Start() {
    const int groups = _spawnersManager ? int(_spawnersManager->spawnersContainers.size()) : 0;
    if (A::Assert(sublevelsCount <= 0 || groups < sublevelsCount, "Each stage needs its group of spawners.",
                  "[SubLevelsSwitcher]", &GetObject())) {
        // Falls back to the groups there are: 4 stages with 3 groups become 3. With no group there
        // would be no camera point to follow, so nothing is set up.
        sublevelsCount = groups;
        if (groups == 0) return;
    }
    _levelCompletion->sublevelsCount = sublevelsCount;
    _levelCompletion->OnLevelComplete.Add(this, &SubLevelsSwitcher::StageWonHandler);
    // Fills _cameraPoints, so it must come before front() is read.
    PlaceCameraPoints();
    _cameraService->Follow(CameraType::Gameplay, _cameraPoints.front());
    _spawnersManager->ActivateSpawners(0);
    The<LobbyController>().OnGameStarted.Add(this, &SubLevelsSwitcher::GameStartedHandler);
}

void SubLevelsSwitcher::OnDestroy() {
    _cameraService->ClearGroupTargets();
}

VirtualCamera* SubLevelsSwitcher::GetCamera() const {
    return _cameraService->GetCamera(CameraType::Gameplay);
}

Vec3 SubLevelsSwitcher::ViewShift() const {
    if (_cameraPoints.empty()) return Vec3(0);
    const Object* first = _cameraPoints.front();
    // After the last win _currentStage equals the stage count, hence the clamp: with 3 points,
    // stage 3 still reads point 2.
    const Object* current = _cameraPoints[std::min(size_t(std::max(_currentStage, 0)), _cameraPoints.size() - 1)];
    return first && current ? current->Position() - first->Position() : Vec3(0);
}

Vec3 SubLevelsSwitcher::StagePosition(int stage) const {
    const SpawnersContainer* container = _spawnersManager->GetContainer(stage);
    return container ? container->Position() : Position();
}

void SubLevelsSwitcher::PlaceCameraPoints() {
    const Vec3 offset = _gameSettings->locationsSettings->cameraOffsetOnLevelsWithSublevels;
    _cameraPoints.resize(sublevelsCount);
    for (int stage = 0; stage < sublevelsCount; ++stage) {
        Ref<Object>& point = _cameraPoints[stage];
        if (!point) point = &Object::Create("cameraPoint", &GetObject());
        point->SetPosition(StagePosition(stage) + offset);
    }
}

// The units that the group camera frames

void SubLevelsSwitcher::GameStartedHandler() {
    auto& units = The<UnitsSystem>();
    _cameraService->ClearGroupTargets();
    for (const Unit* unit : units.PlayerUnits()) JoinCameraGroup(*unit);
    units.OnPlayerUnitAdded.Add(this, &SubLevelsSwitcher::JoinCameraGroup);
    units.OnPlayerUnitDied.Add(this, &SubLevelsSwitcher::LeaveCameraGroup);
    units.OnEnemyUnitDied.Add(this, &SubLevelsSwitcher::LeaveCameraGroup);
    // With the value at 1 the enemies join the group as well, those present now and those added
    // later.
    if (Remote().EntitiesRegistryAB.switchToEntitesRegistry != 1) return;

    for (const Unit* unit : units.EnemyUnits()) JoinCameraGroup(*unit);
    units.OnEnemyUnitAdded.Add(this, &SubLevelsSwitcher::JoinCameraGroup);
}

void SubLevelsSwitcher::JoinCameraGroup(const Unit& unit) {
    _cameraService->AddTargetToGroup(unit.GetObject());
}

void SubLevelsSwitcher::LeaveCameraGroup(const Unit& unit) {
    _cameraService->RemoveTargetFromGroup(unit.GetObject());
}

// From one stage to the next

void SubLevelsSwitcher::StageWonHandler() {
    // With 3 stages, the wins raise the stage to 1, 2 and 3, and the third has no stage left to
    // march to.
    if (++_currentStage >= sublevelsCount) {
        KillStationaryUnits();
        return Army::MergeSquads(Army::Survivors());
    }
    The<UnitsSystem>().DisableAggro();
    _fightChecker->ResetFight();
    KillStationaryUnits();
    // Ends an advance that is still under way, so that two never give orders at once.
    _advance.Stop();
    _advance = StartRoutine(Advance());
}

Routine SubLevelsSwitcher::Advance() {
    co_await Seconds(MarchDelay);
    _spawnersManager->ActivateSpawners(_currentStage);
    Army::MergeSquads(Army::Survivors());
    co_await March();
    // March returns alike on arrival, on timeout and when nobody is left, so the survivors are
    // looked up again to tell a lost army apart.
    if (Army::Survivors().empty()) co_return _levelCompletion->LoseLevel();

    _cameraService->Follow(CameraType::Gameplay, _cameraPoints[_currentStage]);
    _cameraService->SwitchCamera(CameraType::Gameplay);
    co_await Seconds(HandDelay);
    OpenStage();
}

/// Ends when the unit at the head arrives, or none is left. Should that unit fall, the next is sent on in its place.
Routine SubLevelsSwitcher::March() {
    // Cleared before the first order, since the arrival at an earlier stage left it true.
    _hasArrived = false;
    const double deadline = Time::Now() + LongestMarchSeconds;
    while (!_hasArrived && Time::Now() < deadline) {
        const Ref<Unit> head = SendArmy();
        if (!head) co_return;
        const double nextOrder = Time::Now() + RepeatOrderSeconds;
        co_await NextFrame();
        // Wakes on arrival, on the loss of the head or after 2 seconds. Unless the army has
        // arrived or the 30 seconds are up, the loop then picks a head anew and repeats the order.
        co_await Until([=, this] { return _hasArrived || !head || head->IsDead() || Time::Now() >= nextOrder; });
    }
}

/// Gives the unit that reports the arrival. A squad follows its leader, and a unit without one walks by itself.
Unit* SubLevelsSwitcher::SendArmy() {
    Unit* head = nullptr;
    for (Unit* unit : Army::Survivors()) {
        if (unit->GetUnitsSquad() && !unit->IsLeader()) continue;
        // head is still null for the first unit that moves, so that one alone reports its arrival;
        // the others get an empty Action.
        unit->Move(StagePosition(_currentStage), head ? Action() : Action(this, [this] { _hasArrived = true; }));
        if (!head) head = unit;
    }
    return head;
}

void SubLevelsSwitcher::OpenStage() {
    _levelCompletion->ResetCompletedLevel();
    // If the level still counts as completed right after the reset, no deck is dealt and the group
    // camera is left as it is.
    if (_levelCompletion->IsLevelCompleted()) return;
    _cardsSpawner->SpawnDeck(_currentStage);
    _cardsSpawner->TryShowCardsPicker();
    LevelContainer::Instance()->ResetGroupCamera();
}

}  // namespace Brackwater
