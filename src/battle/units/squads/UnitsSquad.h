#pragma once

#include "battle/units/IDamageable.h"
#include "battle/units/formations/SquadFormationKind.h"
#include "framework/core/OrderedSet.h"

namespace Brackwater {

class Unit;
class UnitCell;
class UnitGrid;

/// A group of units in formation. Its object rides on its leader, who holds the first cell of the grid, and the other
/// members walk after their own cells; so moving a squad is moving its leader.
class UnitsSquad : public Component {
public:
    /// In order of joining. Copy it before a walk that can change the membership.
    const std::vector<Ref<Unit>>& Units() const { return _units.Items(); }
    int SquadSize() const { return _units.Count(); }

    /// The last one stays leader of a squad that has died out.
    Unit* Leader() const { return _squadLeader; }
    Owner GetOwner() const;

    /// How many units a spawner or a card fills it with. It caps nothing.
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int size) { maxSize = size; }

    /// Takes the unit out of its old squad, which is destroyed if that empties it, and gives it a free cell.
    void AddUnit(Unit& unit);
    void AddUnitsToSquad(std::vector<Ref<Unit>> units);

    /// For a unit without a squad. It is not moved to the cell, but walks there.
    void AddUnitToCell(Unit& unit, UnitCell& cell);
    void RemoveUnit(Unit& unit);
    void AssignSquadLeader(Unit& unit);

    /// The grid grows when it is full; null when it cannot.
    UnitCell* TryGetFreeUnitCell();

    /// Deals the cells again, in member order.
    void Regroup();
    void ClearDeadUnits(bool regroupAfterClear);

    /// The latest members first.
    void KillUnits(int count);

    /// The callback runs when the leader arrives.
    void Move(Vec3 point, Action callback = {});
    void Select();
    void Deselect();
    void StartAggro();
    void StopAggro();

    /// The distance from the leader's cell to the farthest cell of a living member.
    float GetUnitsRadius();
    void ChangeFormation(SquadFormationKind kind);

    /// Runs `action` with the squad that `unit` carries, if any, set down on the field: for what must touch the unit
    /// and not its squad, such as scaling or copying it.
    static void SetAsideDuring(const Unit& unit, const std::function<void()>& action);

    void OnCreate() override;
    void LateUpdate() override;

    DESCRIBE(UnitsSquad, Component, FIELDS(_formationKind, maxSize), PROPERTIES(Units, SquadSize, Leader))

private:
    friend class Unit;

    /// Takes the unit off the list and frees its cell. False when it was no member.
    bool DropMember(Unit& unit);

    /// Ends a membership for good. False when there was none.
    bool Dismiss(Unit& unit);
    void TakeFromOldSquad(Unit& unit);
    void UnitDeathHandler(IDamageable& damageable);
    void CheckLeaderChange(Unit& unit);
    void Promote(Unit& unit);
    void MountOnLeader();
    void ForcePutToCell(Unit& unit, UnitCell& cell);

    SquadFormationKind _formationKind = SquadFormationKind::Custom;
    int maxSize = 5;

    Ref<UnitGrid> _unitGrid;
    Ref<Unit> _squadLeader;
    OrderedRefs<Unit> _units;
    bool _isMountPending = false;  // the object is not yet below the leader
    int64_t _mountFrame = -1;
};

}  // namespace Brackwater
