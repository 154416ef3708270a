#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class SpawnerRandomizer;
class UnifiedCard;
class Unit;
class UnitsSquad;

/// A spawner's multipliers of its units' statistics. Each also grows by a tenth for every card level.
struct ModifyBase {
    float AttackSpeedMultiplier = 1;
    float MoveSpeedMultiplier = 1;
    float HealthMultiplier = 1;
    float DamageMultiplier = 1;

    void ModifyUnit(Unit& unit, int level) const;

    DESCRIBE(ModifyBase, void, FIELDS(AttackSpeedMultiplier, MoveSpeedMultiplier, HealthMultiplier, DamageMultiplier))
};

/// Creates one squad at its own pose, in the first frame that its object is active, and then strengthens it: card by
/// card, and last by its multipliers.
class SquadSpawner : public Component {
public:
    Ref<UnitsSquad> squadPrefab;
    Ref<Unit> unitPrefab;
    int squadSizeOverride = -1;  // -1: the squad's own size
    float LevelUp = -1;          // above 0: health and damage grow with every ten levels that the player has reached
    std::vector<Ref<UnifiedCard>> CardsToUse;
    int cardLevel = 1;
    ModifyBase Modificators;
    Ref<SpawnerRandomizer> RandomSpawner;

    bool Spawned() const { return _spawned; }
    UnitsSquad* SpawnedSquad() const { return _spawnedSquad; }
    Unit* UnitPrefab() const { return unitPrefab; }

    void OnCreate() override;
    void OnEnable() override;
    void Start() override { SpawnSquad(); }

    DESCRIBE(SquadSpawner, Component,
             FIELDS(squadPrefab, unitPrefab, squadSizeOverride, LevelUp, CardsToUse, cardLevel, Modificators,
                    RandomSpawner),
             PROPERTIES(Spawned, SpawnedSquad))

private:
    void UseRandomSpawner();
    void SpawnSquad();
    void RecheckMod();
    Routine UseUpgrade();

    bool _spawned = false;
    Ref<UnitsSquad> _spawnedSquad;
    std::vector<Ref<Unit>> _recruits;  // until they have been strengthened
    size_t _cardsUsed = 0;
    RoutineHandle _upgrading;
};

}  // namespace Brackwater
