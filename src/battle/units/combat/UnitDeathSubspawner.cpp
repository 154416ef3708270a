/*
 * Replaces a dying unit with new ones: on its death, units are created at its position and in its
 * squad, and a moment later they are made aggressive if a fight is running. Start subscribes to
 * the death, and DeathHandler does the rest.
 */
#include "battle/units/combat/UnitDeathSubspawner.h"

#include "battle/units/spawning/UnitsFactory.h"
#include "engine/core/Log.h"
#include "framework/delayed/RookDelayed.h"
#include "levels/flow/FightChecker.h"

namespace Brackwater {
namespace {

constexpr float JoinFightDelay = 0.25f;

void JoinFight(Unit* unit) {
    const FightChecker* fight = FightChecker::Current();
    // The fight is checked when the delay has run out, not when the unit is created.
    if (fight && fight->IsFightStarted()) unit->EnableAggro();
}

}  // namespace

void UnitDeathSubspawner::Start() {
    _unit = GetComponent<Unit>();
    if (!_unit) {
        Log::Warning("Root unit not found on {}, quitting...", GetObject().Name());
        return DestroyComponent();
    }
    _unit->OnDeath.Add(this, &UnitDeathSubspawner::DeathHandler);
}

void UnitDeathSubspawner::DeathHandler() {
    // Unsubscribing comes before the early return, so one death at most is handled.
    _unit->OnDeath.Remove(this);
    UnitsFactory* factory = UnitsFactory::Instance();
    if (!_unitToSpawn || !factory) return;

    for (int i = 0; i < _unitsCount; ++i) {
        Unit* unit = factory->CreateUnit(*_unitToSpawn,
                                         {.position = Position(), .squad = _unit->GetUnitsSquad(), .showBuff = true});
        if (unit) RookDelayed::Call(unit, JoinFightDelay, JoinFight, unit);
    }
}

}  // namespace Brackwater
