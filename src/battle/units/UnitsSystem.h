#pragma once

#include "battle/units/Unit.h"
#include "battle/units/targeting/TargetIndex.h"
#include "framework/core/OrderedSet.h"
#include "framework/core/Systems.h"
#include "framework/delayed/RookDelayed.h"
#include "framework/entities/RookNodeList.h"

namespace Brackwater {

class SpawnersContainer;
class SquadSpawner;

using UnitNode = RookNode<Unit>;

/// The battle's registry: who is on which side and who is still standing. Its lists are in order of joining and change
/// as units die, so copy one before a walk that can kill.
class UnitsSystem : public ISystem {
public:
    /// Raised a moment after the last death, when a side has nothing left that can be attacked. In a tie only the
    /// enemy's is raised.
    Event<> OnEnemyUnitsDied;
    Event<> OnPlayerUnitsDied;

    Event<Unit&> OnPlayerUnitAdded;  // also on revival
    Event<Unit&> OnPlayerUnitDied;
    Event<Unit&> OnEnemyUnitAdded;
    Event<Unit&> OnEnemyUnitDied;  // also for a unit of no side

    void AddedToEngine() override;
    void RemovedFromEngine() override;

    /// The living units of a side.
    const std::vector<Ref<Unit>>& UnitsOf(Owner side) const { return SideOf(side).units.Items(); }
    const std::vector<Ref<Unit>>& PlayerUnits() const { return _player.units.Items(); }
    const std::vector<Ref<Unit>>& EnemyUnits() const { return _enemy.units.Items(); }
    const std::vector<Ref<Unit>>& DiedPlayerUnits() const { return _diedPlayerUnits.Items(); }
    const std::vector<Ref<Unit>>& DiedEnemyUnits() const { return _diedEnemyUnits.Items(); }
    const std::vector<Ref<IDamageable>>& PlayerDamageables() const { return _player.damageables.Items(); }
    const std::vector<Ref<IDamageable>>& EnemyDamageables() const { return _enemy.damageables.Items(); }
    const std::vector<Ref<IDamageable>>& OtherDamageables() const { return _other.damageables.Items(); }
    std::vector<Ref<Unit>> GetStationaryUnits() const;

    /// All that an attacker of this side may choose from.
    TargetIndex& TargetsFor(Owner attackerSide);

    /// For targets that are not units, which register by themselves.
    void RegisterDamageable(IDamageable& damageable);
    void UnregisterDamageable(IDamageable& damageable);

    void RegisterSpawner(Ref<SquadSpawner> spawner) { _squadSpawners.push_back(spawner); }
    void RegisterSpawnersContainer(Ref<SpawnersContainer> container) { _spawnersContainers.push_back(container); }
    void ClearSpawners() { _squadSpawners.clear(); }
    void ClearSpawnerContainers() { _spawnersContainers.clear(); }

    /// The earlier wins a tie. Null when there is none.
    SquadSpawner* GetNearestSpawner(Vec3 point) const;

    void EnableAggro();
    void DisableAggro();
    void ResetAllTargets();
    void MoveUnits(Owner side, Vec3 point, bool usePlaceInSquad);
    void SetObstacleAvoidanceType(Owner side, Avoidance avoidance);
    void ChangeUnitOwner(Unit& unit, Owner newOwner);

    /// Revives up to that many of the player's dead, oldest first, and gathers the player's units in one new squad.
    void ReviveUnits(int count);

    /// A destroyed unit leaves the lists of the dead by itself at the end of its frame; these drop it at once.
    void ClearNullDeadPlayerUnits();
    void ClearNullDeadEnemyUnits();

    /// Those who fell on a stage that is won cannot be revived on the next.
    void ForgetDiedPlayerUnits() { _diedPlayerUnits = {}; }

    DESCRIBE(UnitsSystem, ISystem,
             PROPERTIES(PlayerUnits, EnemyUnits, DiedPlayerUnits, DiedEnemyUnits, PlayerDamageables, EnemyDamageables,
                        OtherDamageables))

private:
    struct Side {
        OrderedRefs<Unit> units;  // stays empty for those of no side
        OrderedRefs<IDamageable> damageables;
    };

    const Side& SideOf(Owner owner) const;
    Side& SideOf(Owner owner) { return const_cast<Side&>(std::as_const(*this).SideOf(owner)); }
    void Enlist(Unit& unit);
    void Delist(Unit& unit);

    template <class F>
    void ForEachUnit(F visit) const;

    void Admit(Unit& unit);
    void HandleUnitAdded(UnitNode& node);
    void HandleUnitRemoved(UnitNode& node);
    void HandleUnitDeath(IDamageable& damageable);
    void CheckAllUnitsDied();

    void RebuildPlayerSquad();
    void RefreshUnits();

    Side _player;
    Side _enemy;
    Side _other;
    OrderedRefs<Unit> _diedPlayerUnits;
    OrderedRefs<Unit> _diedEnemyUnits;
    TargetIndex _playerTargets{_enemy.damageables, _other.damageables};
    TargetIndex _enemyTargets{_player.damageables, _other.damageables};
    std::vector<Ref<SquadSpawner>> _squadSpawners;
    std::vector<Ref<SpawnersContainer>> _spawnersContainers;
    DelayedCall _sideCheck;
};

}  // namespace Brackwater
