/*
 * Keeps a squad's members, their cells and their leader in step while units join, leave and die.
 * The squad's object rides on the leader, so the cells move with it. A change of leader therefore
 * has two steps, Promote and MountOnLeader, and _isMountPending marks the time between them.
 * Joining goes through AddUnitToCell; a member that is dismissed or dies goes through DropMember,
 * which frees its cell before CheckLeaderChange picks a successor.
 */
#include "battle/units/squads/UnitsSquad.h"

#include "battle/units/Unit.h"
#include "battle/units/squads/UnitGrid.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Brackwater {
namespace {

bool IsAlive(const Unit& unit) {
    return unit.CurrentHP() > 0 && !unit.IsDead();
}

/// The squads whose objects ride on the unit: the one it leads, and any that it was the last to leave.
std::vector<UnitsSquad*> CarriedSquads(const Unit& unit) {
    std::vector<UnitsSquad*> squads;
    for (const Object* child : unit.GetObject().Children()) {
        if (auto* squad = child->GetComponent<UnitsSquad>()) squads.push_back(squad);
    }
    return squads;
}

void Mount(Object& squad, Object& carrier) {
    squad.SetParent(&carrier, Keep::WorldPose);
    squad.SetLocalPosition(Vec3(0));
    squad.SetLocalRotation(NoRotation);
}

}  // namespace

void UnitsSquad::OnCreate() {
    _unitGrid = GetComponent<UnitGrid>();
    if (!_unitGrid) {
        Log::Error("The squad {} has no UnitGrid.", GetObject().Path());
        _unitGrid = &GetObject().AddComponent<UnitGrid>();
    }
    ChangeFormation(_formationKind);
}

void UnitsSquad::LateUpdate() {
    // If leader A falls, the squad moves onto B at once; if B falls in the same frame, C is only
    // promoted and the move waits until here.
    if (_isMountPending) MountOnLeader();
}

Owner UnitsSquad::GetOwner() const {
    return _squadLeader ? _squadLeader->GetOwner() : Owner::None;
}

void UnitsSquad::AddUnit(Unit& unit) {
    if (_units.Contains(&unit)) {
        return Log::Info("{} already contains {}, skipping...", GetObject().Name(), unit.GetObject().Name());
    }
    UnitCell* cell = TryGetFreeUnitCell();
    if (!cell)
        return Log::Info("Not enough room for {} in {}, skipping...", unit.GetObject().Name(), GetObject().Name());

    // Only after a cell has been found, so that a full squad leaves the unit in its old one.
    TakeFromOldSquad(unit);
    AddUnitToCell(unit, *cell);
}

void UnitsSquad::AddUnitsToSquad(std::vector<Ref<Unit>> units) {
    for (Unit* unit : units) {
        if (unit) AddUnit(*unit);
    }
}

void UnitsSquad::TakeFromOldSquad(Unit& unit) {
    UnitsSquad* oldSquad = unit._unitsSquad;
    if (oldSquad && oldSquad != this && oldSquad->Dismiss(unit) && oldSquad->_units.IsEmpty()) {
        oldSquad->GetObject().Destroy();
    }
    // A squad that the unit was the last to leave still rides on it, though it is no longer its
    // _unitsSquad. This squad is spared, so a unit can return to its own empty squad.
    for (UnitsSquad* carried : CarriedSquads(unit)) {
        if (carried != this && carried->_units.IsEmpty()) carried->GetObject().Destroy();
    }
    unit._isLeader = false;
    unit._unitCell = nullptr;
}

void UnitsSquad::AddUnitToCell(Unit& unit, UnitCell& cell) {
    // Asked before the unit is added, because an empty squad is what makes the newcomer its
    // leader.
    if (_units.IsEmpty()) AssignSquadLeader(unit);
    cell.SetIsUsed(true);
    _units.Add(&unit);

    unit._localPositionInSquad = cell.GetObject().LocalPosition() * GetObject().LocalScale();
    unit._unitsSquad = this;
    unit._unitCell = &cell;
    unit.SquadFollow();
    unit.OnDeath.Add(this, &UnitsSquad::UnitDeathHandler);
}

void UnitsSquad::RemoveUnit(Unit& unit) {
    // Does not wait for LateUpdate, since the removed unit would carry the squad along until then.
    if (Dismiss(unit) && _isMountPending) MountOnLeader();
}

bool UnitsSquad::Dismiss(Unit& unit) {
    if (!DropMember(unit)) return false;
    unit._unitCell = nullptr;
    unit.OnDeath.Remove(this);
    // The unit is already out of _units, so the successor is somebody else. In an emptied squad
    // nobody is promoted, which is why the flag is cleared separately below.
    CheckLeaderChange(unit);
    unit._isLeader = false;
    unit._unitsSquad = nullptr;
    return true;
}

bool UnitsSquad::DropMember(Unit& unit) {
    if (!_units.Remove(&unit)) return false;
    if (unit._unitCell) unit._unitCell->SetIsUsed(false);
    return true;
}

// Unlike a dismissed unit, a dead one keeps its _unitsSquad and _unitCell. A later Dismiss no
// longer finds it in _units and stops there.
void UnitsSquad::UnitDeathHandler(IDamageable& damageable) {
    Unit& unit = static_cast<Unit&>(damageable);
    if (DropMember(unit)) CheckLeaderChange(unit);
}

void UnitsSquad::CheckLeaderChange(Unit& unit) {
    if (_squadLeader != &unit || _units.IsEmpty()) return;

    // Moving the grid touches every cell. When leader after leader falls in one frame, it moves once more, at the end.
    Promote(**_units.First());
    if (_mountFrame != Time::Frame()) MountOnLeader();
}

void UnitsSquad::AssignSquadLeader(Unit& unit) {
    Promote(unit);
    MountOnLeader();
}

void UnitsSquad::Promote(Unit& unit) {
    if (_squadLeader && _squadLeader->_unitsSquad == this) _squadLeader->_isLeader = false;
    _squadLeader = &unit;
    _isMountPending = true;
    unit._isLeader = true;
    if (UnitCell* cell = _unitGrid->LeaderCell()) ForcePutToCell(unit, *cell);
}

void UnitsSquad::MountOnLeader() {
    _isMountPending = false;
    _mountFrame = Time::Frame();
    if (_squadLeader) Mount(GetObject(), _squadLeader->GetObject());
}

void UnitsSquad::ForcePutToCell(Unit& unit, UnitCell& cell) {
    // Read before the unit's old cell is freed, which can be this very cell. When a fallen leader
    // has freed cell 0, a successor from cell 3 takes it and displaces nobody.
    const bool wasTaken = cell.IsUsed();
    if (unit._unitCell) unit._unitCell->SetIsUsed(false);
    unit._unitCell = &cell;
    cell.SetIsUsed(true);
    if (!wasTaken) return;

    for (Unit* member : Units()) {
        if (member == &unit || member->_unitCell != &cell) continue;
        if (UnitCell* freeCell = _unitGrid->TryGetFreeCell()) {
            freeCell->SetIsUsed(true);
            member->_unitCell = freeCell;
        }
    }
}

UnitCell* UnitsSquad::TryGetFreeUnitCell() {
    // The caller may read the cell's world pose, which is right only once the squad rides on its
    // current leader.
    if (_isMountPending) MountOnLeader();
    return _unitGrid->TryGetFreeCell();
}

void UnitsSquad::Regroup() {
    // All cells are freed first, so the members fill the grid from the lowest index in their
    // order.
    _unitGrid->ClearUsed();
    for (Unit* unit : Units()) {
        UnitCell* cell = _unitGrid->TryTakeCell();
        if (!cell) return;
        unit->_unitCell = cell;
        unit->SquadFollow();
    }
}

void UnitsSquad::ClearDeadUnits(bool regroupAfterClear) {
    _units.RemoveIf([](Unit* unit) {
        Log::Info("===== Try to clear unit: {}", unit->GetObject().Name());
        Log::Info("Units[i].Health: {}", unit->CurrentHP());
        Log::Info("Units[i].IsDead: {}", unit->IsDead() ? "True" : "False");
        if (IsAlive(*unit)) return false;
        Log::Info("Clearing unit!");
        unit->GetObject().Destroy();
        return true;
    });
    if (!regroupAfterClear) return;
    Regroup();
    if (!_units.IsEmpty()) CheckLeaderChange(*Units().front());
}

void UnitsSquad::KillUnits(int count) {
    // The last member is looked up on each pass, since a death takes it out of _units. A negative
    // count kills nobody.
    for (int left = std::min(count, SquadSize()); left > 0 && !_units.IsEmpty(); --left) Units().back()->Kill(true);
}

void UnitsSquad::Move(Vec3 point, Action callback) {
    if (_squadLeader) _squadLeader->Move(point, std::move(callback));
}

void UnitsSquad::Select() {
    for (Unit* unit : Units()) unit->HighlightOn();
}

void UnitsSquad::Deselect() {
    for (Unit* unit : Units()) unit->HighlightOff();
}

void UnitsSquad::StartAggro() {
    for (Unit* unit : Units()) unit->EnableAggro();
}

void UnitsSquad::StopAggro() {
    for (Unit* unit : Units()) unit->DisableAggro();
}

float UnitsSquad::GetUnitsRadius() {
    // Growth may have left cells at an older layout, which would give a false radius. A cell at
    // (3, 0, 4) counts 5, and a squad without living members gives 0.
    _unitGrid->ApplyFormationPositionsToGrid();
    float radius = 0;
    for (const Unit* unit : Units()) {
        if (!IsAlive(*unit) || !unit->_unitCell) continue;
        radius = std::max(radius, Length(unit->_unitCell->GetObject().LocalPosition()));
    }
    return radius;
}

void UnitsSquad::ChangeFormation(SquadFormationKind kind) {
    // Sized by the members rather than by the present cells, so the grid can shrink with the
    // squad.
    _unitGrid->ChangeFormation(kind, SquadSize());
}

void UnitsSquad::SetAsideDuring(const Unit& unit, const std::function<void()>& action) {
    // Listed before the squads move away, as they cannot be found among the unit's children
    // afterwards.
    const std::vector<UnitsSquad*> squads = CarriedSquads(unit);
    for (UnitsSquad* squad : squads) squad->GetObject().SetParent(unit.GetObject().Parent(), Keep::WorldPose);
    action();
    for (UnitsSquad* squad : squads) Mount(squad->GetObject(), unit.GetObject());
}

}  // namespace Brackwater
