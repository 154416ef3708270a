/*
 * Keeps a list of cells in step with what a formation asks for, and finds the lowest free one. A
 * change of formation or size recalculates the layout, destroys surplus cells from the end, places
 * new ones and leaves the surviving ones for later. Free indices sit in a heap that is allowed to
 * go stale; FirstFreeCell checks each index as it comes up.
 */
#include "battle/units/squads/UnitGrid.h"

#include "engine/core/Instantiate.h"
#include "framework/log/A.h"

namespace Brackwater {
namespace {

constexpr std::string_view NoFreeCells = "Unit grid has no free cells.";

}  // namespace

const std::vector<Ref<UnitCell>>& UnitGrid::Cells() {
    ApplyFormationPositionsToGrid();
    return cells;
}

UnitCell* UnitGrid::TryTakeCell() {
    UnitCell* cell = FirstFreeCell();
    if (cell) {
        cell->SetIsUsed(true);
    } else {
        A::Error(NoFreeCells);
    }
    return cell;
}

UnitCell* UnitGrid::TryGetFreeCell() {
    if (UnitCell* cell = FirstFreeCell()) return cell;

    // Growing fails when there is no cell prefab or the formation gives no further cell.
    Expand();
    UnitCell* cell = FirstFreeCell();
    if (!cell) A::Warning(NoFreeCells);
    return cell;
}

void UnitGrid::ClearUsed() {
    for (UnitCell* cell : cells) cell->SetIsUsed(false);
}

void UnitGrid::ChangeFormation(SquadFormationKind newFormation, int totalUnits) {
    // The first call passes even if the kind equals the field's value, since no formation exists
    // yet.
    if (_currentFormation && _currentFormation->FormationKind() == newFormation) return;
    _squadFormation = newFormation;
    _currentFormation = CreateSquadFormation(newFormation);
    RegenerateUnitCells(totalUnits, true);
}

void UnitGrid::RegenerateUnitCells(int totalUnits, bool forceRegenerate) {
    if (!forceRegenerate && totalUnits == TotalCells()) return;
    if (!_currentFormation) _currentFormation = CreateSquadFormation(SquadFormationKind::Custom);

    _currentFormation->Regenerate(totalUnits, _minDistanceBetweenPoints);
    // Must be counted before cells are added or removed: going from 9 cells to 16 leaves 0 to 8 to
    // be moved later, while 9 to 15 are placed on creation.
    _firstPlacedCell = std::min(TotalCells(), _currentFormation->CellsCount());
    ApplyFormationCellsCountToGrid();
}

std::unique_ptr<SquadFormation> UnitGrid::CreateSquadFormation(SquadFormationKind kind) const {
    switch (kind) {
        case SquadFormationKind::Circle: return std::make_unique<CircleFormation>();
        case SquadFormationKind::Rectangle: return std::make_unique<RectangleFormation>();
        case SquadFormationKind::Triangle: return std::make_unique<TriangleFormation>();
        default: return std::make_unique<CustomFormation>(PatternPoints());
    }
}

std::vector<Vec3> UnitGrid::PatternPoints() const {
    std::vector<Vec3> points;
    if (!_patternCells) return points;
    for (const Object* corner : _patternCells->Children()) {
        points.push_back(corner->LocalPosition() * _patternCells->LocalScale().x);
    }
    return points;
}

void UnitGrid::ApplyFormationCellsCountToGrid() {
    const int count = _currentFormation->CellsCount();
    for (; TotalCells() > count; cells.pop_back()) cells.back()->GetObject().Destroy();
    // After a cut from 9 cells to 4, a regrown cell 4 is a new object and has to be tracked again.
    _trackedCells = std::min(_trackedCells, count);

    while (_unitCellPrefab && TotalCells() < count) {
        UnitCell& cell = Instantiate(*_unitCellPrefab, &GetObject());
        cell.GetObject().SetLocalPosition(_currentFormation->Cell(TotalCells()));
        cells.push_back(&cell);
    }
}

void UnitGrid::ApplyFormationPositionsToGrid() {
    for (int i = 0; i < _firstPlacedCell; ++i) cells[i]->GetObject().SetLocalPosition(_currentFormation->Cell(i));
    _firstPlacedCell = 0;
}

void UnitGrid::TrackNewCells() {
    for (; _trackedCells < TotalCells(); ++_trackedCells) {
        cells[_trackedCells]->OnReleased.Add(this, [this, index = _trackedCells] { _freeIndices.push(index); });
        _freeIndices.push(_trackedCells);
    }
}

UnitCell* UnitGrid::FirstFreeCell() {
    TrackNewCells();
    for (; !_freeIndices.empty(); _freeIndices.pop()) {
        const int index = _freeIndices.top();
        // A dropped index is not lost: a used cell returns it on release, and a removed one is
        // queued again when regrown.
        if (index >= TotalCells() || cells[index]->IsUsed()) continue;
        // The caller may read the cell's pose at once, so this one cannot wait for the next
        // layout.
        if (index < _firstPlacedCell) cells[index]->GetObject().SetLocalPosition(_currentFormation->Cell(index));
        // The index stays in the heap, so the same cell is given again until it is marked used or
        // a lower one is freed.
        return cells[index];
    }
    return nullptr;
}

}  // namespace Brackwater
