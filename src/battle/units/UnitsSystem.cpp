/*
 * Keeps the lists of who fights on which side, and tells when a side is beaten. Units come and go
 * with the engine's node events; a death moves one from its side's lists to the dead, and
 * ReviveUnits sends it back through the same admission as a newcomer. Other targets register
 * themselves with the same sides. The owner decides which lists are touched, so it may change only
 * while a unit is out of them.
 */
#include "battle/units/UnitsSystem.h"

#include "battle/units/brain/UnitBrain.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "battle/units/squads/UnitsSquad.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/host/Device.h"
#include "framework/core/RookEngine.h"
#include "framework/entities/RookNodes.h"
#include "levels/stages/Spawners.h"

namespace Brackwater {
namespace {

/// A burst of deaths is judged once, this long after the last of them.
constexpr float SideCheckSeconds = 0.125f;
constexpr float RefreshAfterReviveSeconds = 0.5f;

/// For the revived, when the level has no spawner to take a squad from.
constexpr std::string_view DefaultSquad = "Squads/Crowd";

bool IsGone(const Unit* unit) {
    return !unit || unit->GetObject().IsDoomed();
}

}  // namespace

void UnitsSystem::AddedToEngine() {
    auto& nodes = RookEngine::GetNodes<UnitNode>();
    nodes.EventNodeAdded.Add(this, &UnitsSystem::HandleUnitAdded);
    nodes.EventNodeRemoved.Add(this, &UnitsSystem::HandleUnitRemoved);
}

void UnitsSystem::RemovedFromEngine() {
    auto& nodes = RookEngine::GetNodes<UnitNode>();
    nodes.EventNodeAdded.Remove(this);
    nodes.EventNodeRemoved.Remove(this);
}

const UnitsSystem::Side& UnitsSystem::SideOf(Owner owner) const {
    return owner == Owner::Player ? _player : owner == Owner::Enemy ? _enemy : _other;
}

// Whoever is not on the player's side picks from the enemy's targets, attackers of no side
// included.
TargetIndex& UnitsSystem::TargetsFor(Owner attackerSide) {
    return attackerSide == Owner::Player ? _playerTargets : _enemyTargets;
}

// Walks the live lists, so `visit` must not make a unit join, leave or die.
template <class F>
void UnitsSystem::ForEachUnit(F visit) const {
    for (Unit* unit : PlayerUnits()) visit(*unit);
    for (Unit* unit : EnemyUnits()) visit(*unit);
}

std::vector<Ref<Unit>> UnitsSystem::GetStationaryUnits() const {
    std::vector<Ref<Unit>> stationary;
    ForEachUnit([&](Unit& unit) {
        if (unit.IsStationary()) stationary.push_back(&unit);
    });
    return stationary;
}

SquadSpawner* UnitsSystem::GetNearestSpawner(Vec3 point) const {
    SquadSpawner* nearest = nullptr;
    const auto consider = [&](SquadSpawner* spawner) {
        if (!spawner) return;
        // Squared distances are enough for comparing. The strict test keeps the first one found,
        // and containers are searched before the spawners registered singly.
        if (!nearest || SqrDistance(spawner->Position(), point) < SqrDistance(nearest->Position(), point)) {
            nearest = spawner;
        }
    };
    for (const SpawnersContainer* container : _spawnersContainers) {
        if (container) std::ranges::for_each(container->spawners, consider);
    }
    std::ranges::for_each(_squadSpawners, consider);
    return nearest;
}

// Joining, leaving and dying

void UnitsSystem::Enlist(Unit& unit) {
    Side& side = SideOf(unit.GetOwner());
    side.damageables.Add(&unit);
    // Units of no side can be attacked but get no orders, as those go through `units`.
    if (&side != &_other) side.units.Add(&unit);
}

void UnitsSystem::Delist(Unit& unit) {
    Side& side = SideOf(unit.GetOwner());
    side.damageables.Remove(&unit);
    side.units.Remove(&unit);
}

void UnitsSystem::HandleUnitAdded(UnitNode& node) {
    Admit(node.Get<Unit>());
}

// Listeners are told once the unit is in the lists, so they can find it there. The revived pass
// through here too, which gives them back the death handler they lost on dying.
void UnitsSystem::Admit(Unit& unit) {
    Enlist(unit);
    if (unit.GetOwner() == Owner::Player) OnPlayerUnitAdded(unit);
    if (unit.GetOwner() == Owner::Enemy) OnEnemyUnitAdded(unit);
    unit.OnDeath.Add(this, &UnitsSystem::HandleUnitDeath);
}

void UnitsSystem::HandleUnitRemoved(UnitNode& node) {
    Unit& unit = node.Get<Unit>();
    Delist(unit);
    unit.OnDeath.Remove(this);
    _diedPlayerUnits.Remove(&unit);
    _diedEnemyUnits.Remove(&unit);
}

void UnitsSystem::HandleUnitDeath(IDamageable& damageable) {
    Unit& unit = static_cast<Unit&>(damageable);
    Delist(unit);
    unit.OnDeath.Remove(this);
    if (unit.GetOwner() == Owner::Player) {
        _diedPlayerUnits.Add(&unit);
        OnPlayerUnitDied(unit);
    } else {
        _diedEnemyUnits.Add(&unit);
        OnEnemyUnitDied(unit);
    }
    CheckAllUnitsDied();
    Haptics::Play(HapticPreset::RigidImpact);
}

void UnitsSystem::RegisterDamageable(IDamageable& damageable) {
    SideOf(damageable.GetOwner()).damageables.Add(&damageable);
}

void UnitsSystem::UnregisterDamageable(IDamageable& damageable) {
    SideOf(damageable.GetOwner()).damageables.Remove(&damageable);
    // A side with no units left still stands while such a target remains, so losing one may decide
    // the battle.
    CheckAllUnitsDied();
}

// The unit leaves under the old owner and joins under the new; with the owner changed first,
// Delist would search the wrong side. The check follows because the old side may have lost its
// last member.
void UnitsSystem::ChangeUnitOwner(Unit& unit, Owner newOwner) {
    Delist(unit);
    unit.SetOwner(newOwner);
    if (!unit.IsDead()) Enlist(unit);
    CheckAllUnitsDied();
}

void UnitsSystem::CheckAllUnitsDied() {
    // Each call puts the verdict off: deaths at 0, 0.1 and 0.2 seconds lead to one check at 0.325.
    // The lists are read then, so a unit that has joined meanwhile counts.
    _sideCheck.Kill();
    _sideCheck = RookDelayed::Call(this, SideCheckSeconds, [this] {
        if (_enemy.damageables.IsEmpty()) {
            OnEnemyUnitsDied();
        } else if (_player.damageables.IsEmpty()) {
            OnPlayerUnitsDied();
        }
    });
}

void UnitsSystem::ClearNullDeadPlayerUnits() {
    _diedPlayerUnits.RemoveIf(IsGone);
}

void UnitsSystem::ClearNullDeadEnemyUnits() {
    _diedEnemyUnits.RemoveIf(IsGone);
}

// Orders to all

void UnitsSystem::EnableAggro() {
    ForEachUnit([](Unit& unit) {
        if (unit.CurrentHP() > 0) unit.EnableAggro();
    });
}

void UnitsSystem::DisableAggro() {
    ForEachUnit([](Unit& unit) {
        if (unit.CurrentHP() > 0) unit.DisableAggro();
    });
}

void UnitsSystem::ResetAllTargets() {
    ForEachUnit([](Unit& unit) {
        if (UnitAttack* attack = unit.GetUnitAttack()) attack->ResetTarget();
    });
}

void UnitsSystem::MoveUnits(Owner side, Vec3 point, bool usePlaceInSquad) {
    for (Unit* unit : UnitsOf(side)) {
        if (unit->CurrentHP() > 0) usePlaceInSquad ? unit->MoveUsingSquadOffset(point) : unit->Move(point);
    }
}

void UnitsSystem::SetObstacleAvoidanceType(Owner side, Avoidance avoidance) {
    for (Unit* unit : UnitsOf(side)) unit->SetObstacleAvoidanceType(avoidance);
}

// Revival

void UnitsSystem::ReviveUnits(int count) {
    if (count == 0) return;

    int tries = std::clamp(count, 0, _diedPlayerUnits.Count());
    for (int i = 0; i < tries && !_diedPlayerUnits.IsEmpty(); ++i) {
        const Ref<Unit> unit = DiedPlayerUnits().front();
        // The unit leaves the list of the dead whether or not it revives, so the loop does not
        // meet it again. `unit` is a copy, as a reference to the front would not outlast the
        // removal.
        _diedPlayerUnits.Remove(unit);
        if (unit && unit->Revive()) {
            Admit(*unit);
            unit->SetColliderEnabled(true);
        } else {
            tries = std::min(tries + 1, _diedPlayerUnits.Count());
        }
    }
    RebuildPlayerSquad();
    RookDelayed::Call(this, RefreshAfterReviveSeconds, [this] { RefreshUnits(); });
}

void UnitsSystem::RebuildPlayerSquad() {
    const auto hasSquad = [](const SquadSpawner* spawner) { return spawner && spawner->squadPrefab; };
    const auto first = std::ranges::find_if(_squadSpawners, hasSquad);
    const UnitsSquad* prefab =
        first != _squadSpawners.end() ? (*first)->squadPrefab.Get() : Resources::Load<UnitsSquad>(DefaultSquad);
    if (!prefab || PlayerUnits().empty()) return;

    // The living unit that joined first leads, and the squad is placed at its position, under its
    // parent. All the player's living units are then added, not just the revived.
    Unit& leader = *PlayerUnits().front();
    UnitsSquad& squad = Instantiate(*prefab, leader.Position(), NoRotation, leader.GetObject().Parent());
    squad.AddUnitsToSquad(PlayerUnits());
    squad.AssignSquadLeader(leader);
}

void UnitsSystem::RefreshUnits() {
    for (const Unit* unit : EnemyUnits()) {
        const UnitBrain* brain = unit->GetUnitBrain();
        UnitAttack* attack = unit->GetUnitAttack();
        // Enemies that are following their squad drop their target; the rest keep theirs.
        if (attack && brain && brain->GetStateType() == StateType::SquadFollow) attack->ResetTarget();
    }
}

}  // namespace Brackwater
