/*
 * Builds a random level out of prefabs and presets. UniversalLevelController draws the number of
 * stages once and gives it to the three generators, so that hands, spawner groups and camera
 * points match stage for stage. The generators do not depend on each other's results, but the
 * stage switcher is set up last, since it takes the finished camera points. Missing links are
 * reported and end the step concerned before it changes anything.
 */
#include "levels/generation/Generators.h"

#include "battle/cards/dealing/AvailablePickerCards.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "framework/extensions/ListExtension.h"
#include "framework/log/A.h"
#include "game/utils/ArrayEx.h"
#include "levels/stages/Spawners.h"
#include "levels/stages/SubLevelsSwitcher.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[UniversalLevelController]";

/// Each entry as likely as any other. An empty list is reported and gives the type's default.
template <class T>
T AnyOf(const std::vector<T>& list) {
    // Assert reports when its condition is true and returns that condition, so the conditions in
    // these checks describe the fault and not the expected state.
    A::Assert(list.empty(), "A list to draw from is empty.", Tag);
    return ArrayEx::GetRandom(list);
}

}  // namespace

void DecksGenerator::Generate(int stages) {
    if (A::Assert(!decksContainer || !deckWithPickerPrefab || !decksPresets, "The decks' links are not set.", Tag)) {
        return;
    }
    decksContainer->decks.clear();
    for (int stage = 0; stage < stages; ++stage) {
        LevelDeck& deck = Instantiate(*deckWithPickerPrefab, &GetObject());
        deck.SetCards(GetCardsForDeck());
        GeneratePicker(deck);
        decksContainer->decks.push_back(&deck);
    }
}

std::vector<Ref<Card>> DecksGenerator::GetCardsForDeck() const {
    // AnyOf returns a copy, so filling up and shuffling leave the preset itself as it was.
    std::vector<Ref<Card>> cards = AnyOf(decksPresets->presets).cards;
    FillUp(cards, totalCardsCount);
    ListExtension::Shuffle(cards);
    return cards;
}

// Only adds: with a count of 5, a preset of 3 cards gets 2 random ones, and one of 7 keeps its 7.
// The same card may be drawn more than once.
void DecksGenerator::FillUp(std::vector<Ref<Card>>& cards, int count) const {
    while (std::ssize(cards) < count) cards.push_back(AnyOf(cardsPrefabs));
}

void DecksGenerator::GeneratePicker(LevelDeck& deck) const {
    // The comparison makes the field the chance of going without: at 0.3, draws from 0.3 upwards
    // give a picker, which is about 70% of the stages.
    const bool hasPicker = Random::Value() >= cardsPickerProbabilty;
    AvailablePickerCards* picker = deck.GetAvailablePickerCards();
    if (!picker) return;
    picker->SetInUse(hasPicker);
    if (!hasPicker) return;
    // The prefab's own picker cards go first; otherwise FillUp would count them and add fewer
    // random ones.
    picker->Cards().clear();
    FillUp(picker->Cards(), cardsInPicker);
    picker->SetAvailableCardsCount(cardsToPick);
}

void SpawnersGenerator::Generate(int stages) {
    if (A::Assert(!spawnersManager || !spawnersContainerPrefab, "The spawners' links are not set.", Tag)) return;
    // The list is emptied before the new groups are added, so it does not keep pointers to the
    // destroyed ones.
    for (const SpawnersContainer* old : std::exchange(spawnersManager->spawnersContainers, {})) {
        if (old) old->GetObject().Destroy();
    }
    for (int stage = 0; stage < stages; ++stage) {
        SpawnersContainer& container = Instantiate(*spawnersContainerPrefab, &spawnersManager->GetObject());
        // The stages lie in a row along the manager's forward axis: at a distance of 32 they stand
        // at 0, 32 and 64.
        container.GetObject().SetLocalPosition(Axis::Forward * (distanceBetweenSpawners * float(stage)));
        container.GetObject().SetRotation(NoRotation);
        AddEnemySpawners(container);
        if (stage == 0) AddPlayerSpawners(container);
        spawnersManager->spawnersContainers.push_back(&container);
    }
}

void SpawnersGenerator::AddEnemySpawners(SpawnersContainer& container) const {
    // The layout is drawn once per stage, but size and unit anew for each spawner, so one stage
    // can mix squads. The half turn sets the enemies against the player's layout, which is placed
    // unturned.
    for (SquadSpawner* spawner : AddLayout(container, AnyOf(enemySpawnersPresets), distanceToEnemySpawners, 180)) {
        spawner->squadSizeOverride = AnyOf(maxUnitsInSquadVariants);
        spawner->unitPrefab = AnyOf(enemyUnitsPrefabs);
    }
}

void SpawnersGenerator::AddPlayerSpawners(SpawnersContainer& container) const {
    for (SquadSpawner* spawner : AddLayout(container, AnyOf(playerSpawnersPresets), 0, 0)) {
        spawner->squadSizeOverride = 1;
        spawner->unitPrefab = playerUnitPrefab;
    }
}

std::vector<SquadSpawner*> SpawnersGenerator::AddLayout(SpawnersContainer& container, const Object* layout, float z,
                                                        float yaw) const {
    // With no layout the callers' loops have nothing to go through, and the stage stays without
    // these spawners.
    if (!layout) return {};
    Object& copy = Instantiate(*layout, &container.GetObject());
    copy.SetLocalPosition({0, 0, z});
    copy.SetLocalRotation(AngleAxis(yaw, Axis::Up));

    // Spawners that are switched off in the layout are set up and registered as well.
    auto spawners = copy.GetComponentsInChildren<SquadSpawner>(Include::Inactive);
    for (SquadSpawner* spawner : spawners) {
        spawner->squadPrefab = squadPrefab;
        container.spawners.push_back(spawner);
    }
    return spawners;
}

void CameraPointsGenerator::Generate(int stages) {
    for (int stage = 0; stage < stages; ++stage) Object::Create("cameraPoint", &GetObject());
}

void UniversalLevelController::OnCreate() {
    const bool isLinked = decksGenerator && spawnersGenerator && cameraPointsGenerator && subLevelsSwitcher;
    if (A::Assert(!isLinked, "It needs its three generators and the stage switcher.", Tag)) return;

    // The upper bound of the draw is exclusive, hence the + 1: the defaults 2 and 3 give Range(2,
    // 4), so 2 or 3 stages.
    const int stages = Random::Range(minStages, maxStages + 1);
    decksGenerator->Generate(stages);
    spawnersGenerator->Generate(stages);
    cameraPointsGenerator->Generate(stages);
    subLevelsSwitcher->SetCameraPoints(cameraPointsGenerator->GetObject().Children());
    subLevelsSwitcher->sublevelsCount = stages;
}

}  // namespace Brackwater
