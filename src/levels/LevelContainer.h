#pragma once

#include "engine/render/Lighting.h"
#include "framework/core/Singleton.h"

namespace Engine {
class LineRenderer;
}

namespace Brackwater {

class CameraInfo;
class CardsSpawner;
class CircleDecal;
class Crosshair;
class FightChecker;
class FirePoint;
class LevelCompletion;
class LocationLoader;
class PlayerAttackMediator;
class PlayerCameraMover;
class StageTutorial;
class SubLevelsSwitcher;
class UnitTrigger;

/// The root of a level, and the way to its parts. It sets the level's light and fog.
class LevelContainer : public Singleton<LevelContainer> {
public:
    int levelDifficultyOverride = 1;  // shown in the lobby; below 0 it follows the number of stages

    Ref<CameraInfo> gameplayCamera;
    Ref<SubLevelsSwitcher> subLevelsSwitcher;
    Ref<LocationLoader> locationLoader;
    Ref<Crosshair> crosshair;
    Ref<CardsSpawner> cardsSpawner;
    Ref<CircleDecal> circleDecal;
    Ref<UnitTrigger> unitTrigger;
    Ref<LevelCompletion> levelCompletion;
    Ref<LineRenderer> predictionLine;
    Ref<FirePoint> firePoint;
    Ref<FightChecker> fightChecker;
    Ref<PlayerAttackMediator> playerAttackMediator;
    Ref<StageTutorial> stageTutorial;
    Ref<PlayerCameraMover> playerCameraMover;

    Color realtimeShadowsColor = Lighting().shadowColor;
    float ambientIntensity = 1;
    Color ambientLight = Color::Rgb(0x4A4F5D);
    Color fogColor = Lighting().fogColor;
    float fogStartDistance = 34;
    float fogEndDistance = 100;

    Ref<Object> sceneObject;  // for `CollectInfoFromSceneObject`

    int StagesCount() const;
    bool HasTutorial() const { return stageTutorial; }

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    /// Registers the level's camera without waiting for its first frame.
    void Inititialize();

    void ResetGroupCamera() const;

    /// Whether a drag turns the group camera.
    void AllowCameraRotation(bool isAllowed) const;

    /// The player is leaving: whatever the level was about to do is cancelled, and it is neither won nor lost any more.
    void Abandon();

    // For tools that put a level together (LevelContainerAuthoring.cpp)

    /// Fills each link with the first such component in the level.
    void CollectInfo();

    /// Copies the decks, spawners and camera points of `sceneObject` into this level.
    void CollectInfoFromSceneObject();

    void Start() override;

    DESCRIBE(LevelContainer, Component,
             FIELDS(levelDifficultyOverride, gameplayCamera, subLevelsSwitcher, locationLoader, crosshair, cardsSpawner,
                    circleDecal, unitTrigger, levelCompletion, predictionLine, firePoint, fightChecker,
                    playerAttackMediator, stageTutorial, playerCameraMover),
             FIELDS(realtimeShadowsColor, ambientIntensity, ambientLight, fogColor, fogStartDistance, fogEndDistance,
                    sceneObject),
             PROPERTIES(StagesCount, HasTutorial))

private:
    void OnBecameInstance() override;
};

}  // namespace Brackwater
