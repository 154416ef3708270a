/*
 * Works out where the members of a squad stand, for several shapes. Regenerate has to come before
 * Cell, as it fixes the cell count and the measures that Cell relies on. The circle and the
 * polygons compute a position from its index on request, while the custom formation builds its
 * whole list in Regenerate and then only looks it up.
 */
#include "battle/units/formations/SquadFormation.h"

#include <array>
#include <numbers>

namespace Brackwater {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float QuarterTurn = FullTurn / 4;

/// What single precision makes of cos(QuarterTurn). Taking it off puts cell 0 exactly on the origin.
constexpr float CosineOfQuarterTurn = -4.371139e-8f;

// The front edge is the first quarter of a square's outline, so its middle lies at half of 1/4.
constexpr float MiddleOfFrontEdge = 0.125f;

}  // namespace

std::vector<Vec3> SquadFormation::Cells() const {
    std::vector<Vec3> cells;
    for (int i = 0; i < _cellsCount; ++i) cells.push_back(Cell(i));
    return cells;
}

void CircleFormation::Regenerate(int minCellsCount, float minDistanceBetweenCells) {
    _cellsCount = std::max(minCellsCount, 0);
    // The spacing is measured along the arc: 8 cells at 1 apart need a circumference of 8, so a
    // radius of about 1.27.
    _radius = _cellsCount * minDistanceBetweenCells / FullTurn;
}

Vec3 CircleFormation::Cell(int index) const {
    // Starting a quarter turn on puts cell 0 at the front of the circle; taking the radius off z
    // then brings it to the origin. With 4 cells, cell 2 lies at z = -2 * radius.
    const float angle = FullTurn / _cellsCount * index + QuarterTurn;
    return {_radius * std::cos(angle) - _radius * CosineOfQuarterTurn, 0, _radius * std::sin(angle) - _radius};
}

void PolygonFormation::SetOutline(int cellsCount, std::span<const Vec3> corners, float firstCellFraction) {
    _cellsCount = std::max(cellsCount, 0);
    _firstCellFraction = firstCellFraction;
    _outline = Polygon(corners);
    // Puts the point of cell 0 on the origin. Cell has to add the same fraction, or cell 0 would
    // lie elsewhere.
    _outline.SetPivot(firstCellFraction);
}

Vec3 PolygonFormation::Cell(int index) const {
    return _outline.Lerp(1.0f / _cellsCount * index + _firstCellFraction);
}

void RectangleFormation::Regenerate(int minCellsCount, float minDistanceBetweenCells) {
    // 8 cells at 1 apart give an outline of 8 and sides of 2.
    const float side = minCellsCount * minDistanceBetweenCells / 4;
    const float half = side / 2;
    const std::array corners{Vec3(-half, 0, 0), Vec3(half, 0, 0), Vec3(half, 0, -side), Vec3(-half, 0, -side)};
    SetOutline(minCellsCount, corners, MiddleOfFrontEdge);
}

void TriangleFormation::Regenerate(int minCellsCount, float minDistanceBetweenCells) {
    const float side = minCellsCount * minDistanceBetweenCells / 3;
    // The height of an equilateral triangle.
    const float depth = side * std::numbers::sqrt3_v<float> / 2;
    const std::array corners{Vec3(), Vec3(side / 2, 0, -depth), Vec3(-side / 2, 0, -depth)};
    SetOutline(minCellsCount, corners, 0);
}

void CustomFormation::Regenerate(int minCellsCount, float minDistanceBetweenCells) {
    _minDistanceBetweenCells = minDistanceBetweenCells;
    _cells.assign(1, Vec3());
    // An empty pattern has no last corner, and with no spacing the splitting of edges would never
    // end.
    const bool canGrow = !_pattern.empty() && minDistanceBetweenCells > 0;
    // Whole perimeters are added. For a square pattern with corners at ±1 and a spacing of 1,
    // asking for 10 cells gives 1 + 8 + 16 = 25.
    for (int stage = 1; canGrow && std::ssize(_cells) < minCellsCount; ++stage) AddPerimeter(stage);
    _cellsCount = static_cast<int>(_cells.size());
}

void CustomFormation::AddPerimeter(int stage) {
    const auto corner = [&](size_t index) { return _pattern[index] * static_cast<float>(stage); };
    const auto addEdge = [&](Vec3 from, Vec3 to, Vec3 closingCorner) {
        AddSplitPoints(from, to, glm::distance(from, to));
        _cells.push_back(closingCorner);
    };

    const size_t last = _pattern.size() - 1;
    for (size_t i = 0; i < last; ++i) addEdge(corner(i), corner(i + 1), corner(i));
    // The closing edge runs from the first corner to the last, so that it adds the last corner and
    // each corner is added once.
    addEdge(corner(0), corner(last), corner(last));
}

void CustomFormation::AddSplitPoints(Vec3 a, Vec3 b, float length) {
    const float half = length / 2;
    // Halving stops before gaps fall below the spacing. An edge of 3 with a spacing of 1 gets one
    // middle cell and gaps of 1.5.
    if (half < _minDistanceBetweenCells) return;

    const Vec3 middle = a + (b - a) * 0.5f;
    _cells.push_back(middle);
    AddSplitPoints(a, middle, half);
    AddSplitPoints(b, middle, half);
}

}  // namespace Brackwater
