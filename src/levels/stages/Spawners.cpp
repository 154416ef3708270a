/*
 * Keeps the spawners and traps of a level grouped by stage and switches the groups. On creation a
 * container registers with UnitsSystem and gathers its traps, and its spawners if none are listed;
 * the manager does likewise for containers. A stage index is a position in spawnersContainers, so
 * the order of that list is the order of the stages.
 */
#include "levels/stages/Spawners.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/hazards/Trap.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "battle/units/squads/UnitsSquad.h"
#include "framework/core/RookEngine.h"
#include "framework/extensions/ListExtension.h"

namespace Brackwater {
namespace {

template <class T>
std::vector<Ref<T>> AllBelow(Object& object) {
    // Inactive objects are included, so a spawner or trap that is switched off at creation is
    // still found.
    const auto found = object.GetComponentsInChildren<T>(Include::Inactive);
    return {found.begin(), found.end()};
}

}  // namespace

void SpawnersContainer::OnCreate() {
    The<UnitsSystem>().RegisterSpawnersContainer(this);
    if (spawners.empty()) spawners = AllBelow<SquadSpawner>(GetObject());
    _traps = AllBelow<Trap>(GetObject());
}

void SpawnersContainer::SetSpawnersState(bool active) {
    for (const SquadSpawner* spawner : spawners) {
        if (spawner) spawner->GetObject().SetActive(active);
    }
    for (Trap* trap : _traps) {
        if (trap) active ? trap->Register() : trap->Unregister();
    }
}

std::vector<Ref<UnitsSquad>> SpawnersContainer::GetSpawnedSquads() const {
    std::vector<Ref<UnitsSquad>> squads;
    for (const SquadSpawner* spawner : spawners) {
        // Spawners without a squad are passed over, so SpawnersManager can read the owner of each
        // squad it gets from here.
        if (spawner && spawner->SpawnedSquad()) squads.push_back(spawner->SpawnedSquad());
    }
    return squads;
}

void SpawnersManager::OnCreate() {
    if (spawnersContainers.empty()) spawnersContainers = AllBelow<SpawnersContainer>(GetObject());
}

SpawnersContainer* SpawnersManager::GetContainer(int stageIndex) const {
    return ListExtension::HasIndex(spawnersContainers, stageIndex) ? spawnersContainers[stageIndex].Get() : nullptr;
}

void SpawnersManager::ActivateSpawners(int stageIndex) {
    for (int i = 0; i < std::ssize(spawnersContainers); ++i) {
        // Goes through the whole list, so the group of the stage before is switched off too. An
        // index outside the list switches off all groups.
        if (SpawnersContainer* container = spawnersContainers[i]) container->SetSpawnersState(i == stageIndex);
    }
}

std::vector<Ref<UnitsSquad>> SpawnersManager::GetSpawnedSquads(int stageIndex, Owner owner) const {
    const SpawnersContainer* container = GetContainer(stageIndex);
    if (!container) return {};
    auto squads = container->GetSpawnedSquads();
    std::erase_if(squads, [owner](const UnitsSquad* squad) { return squad->GetOwner() != owner; });
    return squads;
}

}  // namespace Brackwater
