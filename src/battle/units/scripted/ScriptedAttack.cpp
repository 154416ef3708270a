/*
 * Runs timed scripts on a unit as routines. The base ties them to events: a fight's start runs the
 * script afresh, the targeted side's wipe-out stops it, and the unit's death bars it for good. One
 * script walks between waypoints and attacks at each; the other strikes random foes from afar.
 * Scripts start only through EnableEffect, which stops the old routine first, so one attacker
 * never runs two.
 */
#include "battle/units/scripted/ScriptedAttack.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/RookEngine.h"
#include "framework/extensions/ListExtension.h"
#include "levels/flow/FightChecker.h"
#include "levels/screens/revive/ReviveController.h"

namespace Brackwater {
namespace {

constexpr float ArrivalDistance = 0.1f;

/// Who has to walk for the unit to get somewhere.
Unit* LeaderOf(Unit& unit) {
    // A unit without a squad, or in one without a leader, walks for itself.
    const UnitsSquad* squad = unit.GetUnitsSquad();
    return squad && squad->Leader() ? squad->Leader() : &unit;
}

}  // namespace

void ScriptedAttack::Start() {
    _owner = GetComponent<Unit>();
    if (!_owner) return Log::Error("The scripted attacker {} is no unit.", GetObject().Path());

    _owner->OnDeath.Add(this, &ScriptedAttack::Finish);
    if (auto* fight = FightChecker::Current()) fight->OnFightStarted.Add(this, &ScriptedAttack::EnableEffect);
    UnitsSystem& units = The<UnitsSystem>();
    if (_targetUnits == Owner::Enemy) units.OnEnemyUnitsDied.Add(this, &ScriptedAttack::HandleUnitsDied);
    if (_targetUnits == Owner::Player) units.OnPlayerUnitsDied.Add(this, &ScriptedAttack::HandleUnitsDied);
}

void ScriptedAttack::EnableEffect() {
    // Without a unit Start leaves _owner null, and this check keeps a later revive from starting
    // the script.
    if (_isFinished || !_owner) return;
    _effectCoroutine.Stop();
    _effectCoroutine = StartRoutine(Script());
}

void ScriptedAttack::Finish() {
    _isFinished = true;
    DisableEffect();
}

// Move, then attack

void UnitMoveThenAttack::Start() {
    for (const Object* waypoint : _waypoints) {
        if (waypoint) _points.push_back(waypoint->Position());
    }
    ScriptedAttack::Start();
}

Routine UnitMoveThenAttack::Script() {
    co_await Seconds(_firstAttackDelay);
    while (true) {
        _targetPosition = NextPoint();
        co_await WalkTo(*_targetPosition);

        // A living target may be left from a run that was cut short; it is kept.
        if (!HasTarget()) _currentTarget = _owner->GetNearestUnit(_targetUnits);
        if (!_currentTarget) co_return;
        _owner->Attack(*_currentTarget);
        co_await Until([this] { return !HasTarget(); });
        co_await Seconds(_attackDelay);
    }
}

Routine UnitMoveThenAttack::WalkTo(Vec3 point) {
    UnitsSquad* squad = _owner->GetUnitsSquad();
    squad ? squad->StopAggro() : _owner->DisableAggro();

    _movingComplete = false;
    Ref<Unit> ordered;
    // Runs for at least a frame, and ends on the leader's callback or once this unit is within 0.1
    // of the point.
    do {
        // The order dies with the leader who was given it.
        if (Unit* leader = LeaderOf(*_owner); leader != ordered) {
            ordered = leader;
            leader->Move(point, {this, [this] { _movingComplete = true; }});
        }
        co_await NextFrame();
    } while (!_movingComplete && Distance(Position(), point) > ArrivalDistance);
}

Vec3 UnitMoveThenAttack::NextPoint() const {
    std::vector<Vec3> candidates = _points;
    // Leaves out the last point, so of three waypoints one of the other two is drawn. With a
    // single waypoint just used, the unit's own position comes back and it stays put.
    if (_targetPosition) {
        const auto present = std::ranges::find(candidates, *_targetPosition);
        if (present != candidates.end()) candidates.erase(present);
    }
    return candidates.empty() ? Position() : ListExtension::GetRandom(candidates);
}

bool UnitMoveThenAttack::HasTarget() const {
    return _currentTarget && !_currentTarget->IsDead();
}

// Passive attack

void UnitPassiveAttack::Start() {
    ScriptedAttack::Start();
    // A wipe-out only stops this script, so a revive can start it again, unless its unit has died.
    The<ReviveController>().OnRevive.Add(this, &ScriptedAttack::EnableEffect);
}

Routine UnitPassiveAttack::Script() {
    if (_particleSystem) _particleSystem->Play();
    co_await Seconds(_firstAttackDelay);
    while (Volley()) co_await Seconds(_attackDelay);
}

bool UnitPassiveAttack::Volley() {
    // Asked for anew at each hit, since a hit may kill.
    const auto foes = [this]() -> auto& { return The<UnitsSystem>().UnitsOf(_targetUnits); };
    if (foes().empty()) return false;

    // The number of hits is capped at the start: 5 attacks on 3 foes make 3 hits. One foe can be
    // drawn twice, and the loop ends early when none is left.
    for (int hits = std::min(_attackCount, int(foes().size())); hits > 0 && !foes().empty(); --hits) {
        foes()[Random::Range(0, int(foes().size()))]->TakeDamage(_damage);
    }
    return true;
}

void UnitPassiveAttack::DisableEffect() {
    ScriptedAttack::DisableEffect();
    if (_particleSystem) _particleSystem->Stop();
}

}  // namespace Brackwater
