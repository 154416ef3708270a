/*
 * Subscribes to the fight's start and to the deaths that end the spawning, and in between runs one
 * routine that creates a random unit at a random point after each delay. The routine's handle is
 * the only state that changes.
 */
#include "battle/units/spawning/UnitSpawner.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "framework/core/RookEngine.h"
#include "framework/extensions/ListExtension.h"
#include "levels/flow/FightChecker.h"

namespace Brackwater {

void UnitSpawner::Start() {
    if (auto* fight = FightChecker::Current()) fight->OnFightStarted.Add(this, &UnitSpawner::StartSpawn);
    The<UnitsSystem>().OnPlayerUnitsDied.Add(this, &UnitSpawner::StopSpawn);
    if (auto* unit = GetComponent<Unit>()) unit->OnDeath.Add(this, &UnitSpawner::StopSpawn);
}

void UnitSpawner::StartSpawn() {
    const auto* unit = GetComponent<Unit>();
    // A second signal must not start a parallel loop, and a spawner whose unit is already dead
    // stays silent.
    if (IsActive() || (unit && unit->IsDead())) return;
    _spawnLoop = StartRoutine(SpawnLoop());
}

Routine UnitSpawner::SpawnLoop() {
    co_await Seconds(_firstSpawnDelay);
    while (true) {
        SpawnOne();
        co_await Seconds(_spawnDelay);
    }
}

void UnitSpawner::SpawnOne() {
    const Object* point = RookArray::GetRandom(_spawnPoints);
    const Unit* prefab = RookArray::GetRandom(_unitsPrefabs);
    UnitsFactory* factory = UnitsFactory::Instance();
    if (!prefab || !factory) return;

    // Without a squad CreateUnit does not give null, so the result needs no check. Without a spawn
    // point the spawner's own position serves.
    factory->CreateUnit(*prefab, {.position = point ? point->Position() : Position(), .showBuff = true})->EnableAggro();
    Invoke(onUnitSpawned);
}

}  // namespace Brackwater
