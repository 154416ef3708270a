#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// Lets out one unit after another from the start of a fight, until its own unit dies or the player is wiped out.
class UnitSpawner : public Component {
public:
    EventList onUnitSpawned;

    void StartSpawn();
    void StopSpawn() { _spawnLoop.Stop(); }
    bool IsActive() const { return _spawnLoop.IsRunning(); }

    void Start() override;

    DESCRIBE(UnitSpawner, Component, FIELDS(_firstSpawnDelay, _spawnDelay, _spawnPoints, _unitsPrefabs, onUnitSpawned),
             PROPERTIES(IsActive))

private:
    Routine SpawnLoop();
    void SpawnOne();

    float _firstSpawnDelay = 2;
    float _spawnDelay = 2;
    std::vector<Ref<Object>> _spawnPoints;
    std::vector<Ref<Unit>> _unitsPrefabs;

    RoutineHandle _spawnLoop;
};

}  // namespace Brackwater
