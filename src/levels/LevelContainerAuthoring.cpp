/*
 * Puts a level together in two ways: one method links the container to components found beneath
 * it, the other copies decks, spawners and camera points from a source object. The second relies
 * on links to the card dealer and, with several stages, the stage switcher, so these must be set
 * before it runs. The number of stages decides whether a single deck or whole containers are
 * copied.
 */
#include "battle/cards/aiming/CircleDecal.h"
#include "battle/cards/aiming/PlayerAttackMediator.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "battle/units/cameras/CameraInfo.h"
#include "battle/units/cameras/PlayerCameraMover.h"
#include "engine/core/Instantiate.h"
#include "framework/log/A.h"
#include "levels/LevelContainer.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/locations/LocationLoader.h"
#include "levels/screens/tutorials/StageTutorial.h"
#include "levels/stages/Spawners.h"
#include "levels/stages/SubLevelsSwitcher.h"

namespace Brackwater {
namespace {

// Runs one search per link, from left to right, with T taken from the link's own type. Each link
// is overwritten, so one whose part isn't found loses what it held before.
template <class... T>
void FindEach(const Object& level, Ref<T>&... links) {
    ((links = level.GetComponentInChildren<T>(Include::Inactive)), ...);
}

Object* Copy(const Object* original, std::string name, Object& parent) {
    if (A::Assert(!original, fmt::format("The source has nothing to copy as `{}`.", name), "[LevelContainer]")) {
        return nullptr;
    }
    Object& copy = Instantiate(*original, &parent);
    copy.SetName(std::move(name));
    return &copy;
}

// The component may sit anywhere below the source, but the copy starts at the object that carries
// it. That is why a lookup on the copy's root is enough to find its counterpart.
template <class T>
T* CopyPart(const Object& source, std::string name, Object& parent) {
    const T* original = source.GetComponentInChildren<T>(Include::Inactive);
    const Object* copy = Copy(original ? &original->GetObject() : nullptr, std::move(name), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace

// The search stays within the level, or it would find the start-up scene's cameras first.
void LevelContainer::CollectInfo() {
    FindEach(GetObject(), gameplayCamera, subLevelsSwitcher, locationLoader, crosshair, cardsSpawner, circleDecal,
             unitTrigger, levelCompletion, predictionLine, firePoint, fightChecker, playerAttackMediator, stageTutorial,
             playerCameraMover);
}

void LevelContainer::CollectInfoFromSceneObject() {
    if (A::Assert(!sceneObject || !cardsSpawner, "It needs a source and a card dealer.", "[LevelContainer]")) return;

    // No switcher also means one stage, so this branch must return: the code after it uses
    // `subLevelsSwitcher` unchecked.
    if (StagesCount() == 1) {
        cardsSpawner->levelDeck = CopyPart<LevelDeck>(*sceneObject, "LevelDeck", GetObject());
        const Object* spawners = sceneObject->FindDescendant("Spawners");
        // The second name is tried only when the first is absent, and the copy is called
        // `Spawners` in both cases.
        Copy(spawners ? spawners : sceneObject->FindDescendant("Spawners (1)"), "Spawners", GetObject());
        return;
    }
    // The dealer and the switcher get the same copy, so both work on one set of decks.
    auto* decks = CopyPart<DecksContainer>(*sceneObject, "DecksContainer", GetObject());
    cardsSpawner->SetDecksContainer(decks);
    subLevelsSwitcher->SetDecksContainer(decks);
    subLevelsSwitcher->SetSpawnersManager(CopyPart<SpawnersManager>(*sceneObject, "SpawnersContainer", GetObject()));
    // The switcher receives the children of the copy, not those of the source, and keeps its
    // points when there is nothing to copy.
    if (const Object* points = Copy(sceneObject->FindDescendant("CameraPoints"), "CameraPoints", GetObject())) {
        subLevelsSwitcher->SetCameraPoints(points->Children());
    }
}

}  // namespace Brackwater
