#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"
#include "game/catalogue/Owner.h"

namespace Brackwater {

class SquadSpawner;
class Trap;
class UnitsSquad;

/// What stands on one stage: its squad spawners and its traps. Its own place is where the player's army gathers.
class SpawnersContainer : public Component {
public:
    std::vector<Ref<SquadSpawner>> spawners;  // where none are listed, those below it

    /// Switches the spawners, and whether the traps can be attacked.
    void SetSpawnersState(bool active);
    std::vector<Ref<UnitsSquad>> GetSpawnedSquads() const;

    void OnCreate() override;

    DESCRIBE(SpawnersContainer, Component, FIELDS(spawners))

private:
    std::vector<Ref<Trap>> _traps;
};

/// The spawner groups of a level, of which one at a time is awake.
class SpawnersManager : public Component {
public:
    /// In stage order; an entry may be empty. Where none are listed, those below it.
    std::vector<Ref<SpawnersContainer>> spawnersContainers;

    /// Null for a stage that has none.
    SpawnersContainer* GetContainer(int stageIndex) const;
    void ActivateSpawners(int stageIndex);
    std::vector<Ref<UnitsSquad>> GetSpawnedSquads(int stageIndex, Owner owner) const;

    void OnCreate() override;

    DESCRIBE(SpawnersManager, Component, FIELDS(spawnersContainers))
};

}  // namespace Brackwater
