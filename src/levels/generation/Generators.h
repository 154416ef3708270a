#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;
class DecksContainer;
class LevelDeck;
class SpawnersContainer;
class SpawnersManager;
class SquadSpawner;
class SubLevelsSwitcher;
class Unit;
class UnitsSquad;

/// The cards with which a generated hand starts.
struct DeckPreset {
    std::vector<Ref<Card>> cards;

    DESCRIBE(DeckPreset, void, FIELDS(cards))
};

class DecksPresets : public Asset {
public:
    std::vector<DeckPreset> presets;

    DESCRIBE(DecksPresets, Asset, FIELDS(presets))
};

/// Makes a hand for each stage, from a preset and random cards, and gives some of them a bonus-card picker.
class DecksGenerator : public Component {
public:
    int totalCardsCount = 5;
    int cardsInPicker = 3;
    float cardsPickerProbabilty = 0.5f;  // the chance that a stage has NO picker
    int cardsToPick = 1;
    Ref<DecksContainer> decksContainer;
    Ref<LevelDeck> deckWithPickerPrefab;
    std::vector<Ref<Card>> cardsPrefabs;
    Ref<DecksPresets> decksPresets;

    void Generate(int stages);

    DESCRIBE(DecksGenerator, Component,
             FIELDS(totalCardsCount, cardsInPicker, cardsPickerProbabilty, cardsToPick, decksContainer,
                    deckWithPickerPrefab, cardsPrefabs, decksPresets))

private:
    std::vector<Ref<Card>> GetCardsForDeck() const;
    void FillUp(std::vector<Ref<Card>>& cards, int count) const;
    void GeneratePicker(LevelDeck& deck) const;
};

/// Makes a group of random enemy squads for each stage, and the player's first soldiers.
class SpawnersGenerator : public Component {
public:
    Ref<SpawnersManager> spawnersManager;
    std::vector<int> maxUnitsInSquadVariants{1, 3, 5, 7};
    float distanceBetweenSpawners = 32;
    float distanceToEnemySpawners = 0;
    Ref<Unit> playerUnitPrefab;
    std::vector<Ref<Unit>> enemyUnitsPrefabs;
    Ref<UnitsSquad> squadPrefab;
    Ref<SpawnersContainer> spawnersContainerPrefab;
    std::vector<Ref<Object>> enemySpawnersPresets;  // layouts: their children are spawners
    std::vector<Ref<Object>> playerSpawnersPresets;

    void Generate(int stages);

    DESCRIBE(SpawnersGenerator, Component,
             FIELDS(spawnersManager, maxUnitsInSquadVariants, distanceBetweenSpawners, distanceToEnemySpawners,
                    playerUnitPrefab, enemyUnitsPrefabs, squadPrefab, spawnersContainerPrefab, enemySpawnersPresets,
                    playerSpawnersPresets))

private:
    void AddEnemySpawners(SpawnersContainer& container) const;
    void AddPlayerSpawners(SpawnersContainer& container) const;
    std::vector<SquadSpawner*> AddLayout(SpawnersContainer& container, const Object* layout, float z, float yaw) const;
};

/// Makes an empty child for each stage, which the stage switcher then places.
class CameraPointsGenerator : public Component {
public:
    void Generate(int stages);

    DESCRIBE(CameraPointsGenerator, Component)
};

/// Builds a level of a random number of stages when it is created.
class UniversalLevelController : public Component {
public:
    int minStages = 2;
    int maxStages = 3;
    Ref<DecksGenerator> decksGenerator;
    Ref<SpawnersGenerator> spawnersGenerator;
    Ref<CameraPointsGenerator> cameraPointsGenerator;
    Ref<SubLevelsSwitcher> subLevelsSwitcher;

    void OnCreate() override;

    DESCRIBE(UniversalLevelController, Component,
             FIELDS(minStages, maxStages, decksGenerator, spawnersGenerator, cameraPointsGenerator, subLevelsSwitcher))
};

}  // namespace Brackwater
