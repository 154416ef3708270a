#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class VirtualCamera;
}

namespace Brackwater {

class CameraService;
class CardsSpawner;
class DecksContainer;
class FightChecker;
class GameSettings;
class LevelCompletion;
class SpawnersManager;
class Unit;

/// Leads the player through a level's stages. After a won stage it wakes the next one's spawners, marches the army
/// there as one squad, brings the camera along and has the next hand dealt.
class SubLevelsSwitcher : public Component {
public:
    int sublevelsCount = 0;  // 0: as many as the level has spawner groups

    int CurrentStage() const { return _currentStage; }

    /// From a won stage until the next hand is dealt.
    bool IsAdvancing() const { return _advance.IsRunning(); }

    CameraService* GetCameraService() const { return _cameraService; }
    GameSettings* GetGameSettings() const { return _gameSettings; }
    LevelCompletion* GetLevelCompletion() const { return _levelCompletion; }
    CardsSpawner* GetCardsSpawner() const { return _cardsSpawner; }
    FightChecker* GetFightChecker() const { return _fightChecker; }

    /// The one that follows the camera points.
    VirtualCamera* GetCamera() const;

    /// How far the current stage's camera point lies from the first one's.
    Vec3 ViewShift() const;

    DecksContainer* GetDecksContainer() const { return _decksContainer; }
    void SetDecksContainer(Ref<DecksContainer> decks) { _decksContainer = decks; }
    SpawnersManager* GetSpawnersManager() const { return _spawnersManager; }
    void SetSpawnersManager(Ref<SpawnersManager> spawners) { _spawnersManager = spawners; }

    /// One a stage. It places them itself, and makes those that are missing.
    const std::vector<Ref<Object>>& CameraPoints() const { return _cameraPoints; }
    void SetCameraPoints(std::span<Object* const> points) { _cameraPoints.assign(points.begin(), points.end()); }

    void Abandon() { _advance.Stop(); }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    DESCRIBE(SubLevelsSwitcher, Component,
             FIELDS(_levelCompletion, _decksContainer, _spawnersManager, _cardsSpawner, _cameraPoints, _fightChecker,
                    sublevelsCount),
             PROPERTIES(CurrentStage, IsAdvancing), INJECT(_cameraService, _gameSettings))

private:
    Vec3 StagePosition(int stage) const;
    void PlaceCameraPoints();
    void GameStartedHandler();
    void JoinCameraGroup(const Unit& unit);
    void LeaveCameraGroup(const Unit& unit);
    void StageWonHandler();
    Routine Advance();
    Routine March();
    Unit* SendArmy();
    void OpenStage();

    Ref<LevelCompletion> _levelCompletion;
    Ref<DecksContainer> _decksContainer;
    Ref<SpawnersManager> _spawnersManager;
    Ref<CardsSpawner> _cardsSpawner;
    std::vector<Ref<Object>> _cameraPoints;
    Ref<FightChecker> _fightChecker;
    Ref<CameraService> _cameraService;
    Ref<GameSettings> _gameSettings;

    int _currentStage = 0;
    RoutineHandle _advance;
    bool _hasArrived = false;
};

}  // namespace Brackwater
