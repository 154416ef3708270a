#pragma once

#include <queue>

#include "battle/units/formations/SquadFormation.h"
#include "battle/units/squads/UnitCell.h"

namespace Brackwater {

/// The cells of a squad, laid out by a formation. It grows whenever a unit finds no free cell.
///
/// Growing can move every cell but the first. A new cell is placed at once and the rest only when they are next needed,
/// so a card that adds a hundred units lays the grid out once.
class UnitGrid : public Component {
public:
    SquadFormationKind GetSquadFormation() const { return _squadFormation; }
    int TotalCells() const { return static_cast<int>(cells.size()); }
    const std::vector<Ref<UnitCell>>& Cells();

    /// The cell at the origin; null in an empty grid.
    UnitCell* LeaderCell() const { return cells.empty() ? nullptr : cells.front().Get(); }

    /// Marks the first free cell used and gives it. Null when there is none: it never grows the grid.
    UnitCell* TryTakeCell();

    /// The first free cell, for the caller to mark; a full grid grows. Null only when it cannot.
    UnitCell* TryGetFreeCell();
    void ClearUsed();

    void Expand() { Expand(TotalCells() + 1); }
    void Expand(int totalUnits) { RegenerateUnitCells(totalUnits, false); }

    /// Nothing when the grid already has that kind of formation.
    void ChangeFormation(SquadFormationKind newFormation) { ChangeFormation(newFormation, TotalCells()); }
    void ChangeFormation(SquadFormationKind newFormation, int totalUnits);

    /// Moves the cells that growth has left behind. Every frame does so.
    void ApplyFormationPositionsToGrid();

    void Update() override { ApplyFormationPositionsToGrid(); }

    DESCRIBE(UnitGrid, Component,
             FIELDS(_squadFormation, cells, _minDistanceBetweenPoints, _patternCells, _unitCellPrefab),
             PROPERTIES(TotalCells))

private:
    void RegenerateUnitCells(int totalUnits, bool forceRegenerate);
    std::unique_ptr<SquadFormation> CreateSquadFormation(SquadFormationKind kind) const;
    std::vector<Vec3> PatternPoints() const;
    void ApplyFormationCellsCountToGrid();
    void TrackNewCells();
    UnitCell* FirstFreeCell();

    SquadFormationKind _squadFormation = SquadFormationKind::Custom;
    std::vector<Ref<UnitCell>> cells;
    float _minDistanceBetweenPoints = 1;
    Ref<Object> _patternCells;  // its children are the corners of a custom formation's pattern
    Ref<UnitCell> _unitCellPrefab;

    std::unique_ptr<SquadFormation> _currentFormation;
    int _firstPlacedCell = 0;  // those before it are still where an earlier formation put them
    int _trackedCells = 0;

    /// The indices of all free cells, lowest on top. Some may have been taken or removed since.
    std::priority_queue<int, std::vector<int>, std::greater<>> _freeIndices;
};

}  // namespace Brackwater
