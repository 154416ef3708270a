#include "battle/units/combat/UnitDeathSubspawner.h"

#include "battle/units/spawning/UnitsFactory.h"
#include "engine/core/Log.h"

namespace Brackwater {

void UnitDeathSubspawner::Start() {
    _unit = GetComponent<Unit>();
    if (!_unit) {
        Log::Warning("Root unit not found on {}, quitting...", GetObject().Name());
        return DestroyComponent();
    }
    _unit->OnDeath.Add(this, &UnitDeathSubspawner::DeathHandler);
}

void UnitDeathSubspawner::DeathHandler() {
    _unit->OnDeath.Remove(this);
    UnitsFactory* factory = UnitsFactory::Instance();
    if (!_unitToSpawn || !factory) return;

    for (int i = 0; i < _unitsCount; ++i) {
        factory->CreateUnit(*_unitToSpawn, {.position = Position(), .squad = _unit->GetUnitsSquad(), .showBuff = true});
    }
}

}  // namespace Brackwater
