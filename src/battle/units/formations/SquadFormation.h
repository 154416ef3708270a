#pragma once

#include <vector>

#include "battle/units/formations/Polygon.h"
#include "battle/units/formations/SquadFormationKind.h"

namespace Brackwater {

/// Turns a number of cells and a spacing into local positions. Cell 0 is at the origin, where the leader stands.
///
/// Regenerating only settles the shape, and a position is worked out when it is asked for, so a grid can grow unit by
/// unit in constant time.
class SquadFormation {
public:
    virtual ~SquadFormation() = default;

    virtual SquadFormationKind FormationKind() const = 0;
    virtual void Regenerate(int minCellsCount, float minDistanceBetweenCells) = 0;
    virtual Vec3 Cell(int index) const = 0;

    int CellsCount() const { return _cellsCount; }
    std::vector<Vec3> Cells() const;

protected:
    int _cellsCount = 0;
};

/// A circle through the origin, with its centre behind it.
class CircleFormation : public SquadFormation {
public:
    SquadFormationKind FormationKind() const override { return SquadFormationKind::Circle; }
    void Regenerate(int minCellsCount, float minDistanceBetweenCells) override;
    Vec3 Cell(int index) const override;

private:
    float _radius = 0;
};

/// Cells spaced evenly along a polygon's outline.
class PolygonFormation : public SquadFormation {
public:
    Vec3 Cell(int index) const override;

protected:
    void SetOutline(int cellsCount, std::span<const Vec3> corners, float firstCellFraction);

private:
    Polygon _outline;
    float _firstCellFraction = 0;
};

/// The outline of a square whose front edge is centred on the origin.
class RectangleFormation : public PolygonFormation {
public:
    SquadFormationKind FormationKind() const override { return SquadFormationKind::Rectangle; }
    void Regenerate(int minCellsCount, float minDistanceBetweenCells) override;
};

/// The outline of an equilateral triangle with its apex on the origin.
class TriangleFormation : public PolygonFormation {
public:
    SquadFormationKind FormationKind() const override { return SquadFormationKind::Triangle; }
    void Regenerate(int minCellsCount, float minDistanceBetweenCells) override;
};

/// Ever larger copies of a pattern's outline around the origin: the only formation that fills its area. It holds whole
/// perimeters, so it can have more cells than were asked for. Without a pattern or a spacing it is the origin alone.
class CustomFormation : public SquadFormation {
public:
    explicit CustomFormation(std::vector<Vec3> pattern) : _pattern(std::move(pattern)) {}

    SquadFormationKind FormationKind() const override { return SquadFormationKind::Custom; }
    void Regenerate(int minCellsCount, float minDistanceBetweenCells) override;
    Vec3 Cell(int index) const override { return _cells[index]; }

private:
    void AddPerimeter(int stage);
    void AddSplitPoints(Vec3 a, Vec3 b, float length);

    std::vector<Vec3> _pattern;
    std::vector<Vec3> _cells;
    float _minDistanceBetweenCells = 1;
};

}  // namespace Brackwater
