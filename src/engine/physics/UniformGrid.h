#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// Points of the ground plane sorted into square cells, to find those near a place without looking at the rest.
/// The cells wrap round, so the grid has no edge and a bounded size; the price is that a search may also visit points
/// that lie a whole grid away, when they are spread wider than it can grow.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize) : _cellsPerUnit(1 / cellSize) {}

    void Build(std::span<const glm::vec2> points);

    /// Calls `visit(index)` once for every point inside the rectangle, and for some outside it.
    template <class Visit>
    void ForEachNear(glm::vec2 min, glm::vec2 max, Visit visit) const {
        const int left = CellOf(min.x), bottom = CellOf(min.y);
        const int columns = std::min(CellOf(max.x) - left + 1, _size.x);
        const int rows = std::min(CellOf(max.y) - bottom + 1, _size.y);
        const int first = left & (_size.x - 1);
        const int beforeWrap = std::min(columns, _size.x - first);
        for (int row = 0; row < rows; ++row) {
            const uint32_t* starts = &_starts[((bottom + row) & (_size.y - 1)) * _size.x];
            for (uint32_t i = starts[first]; i < starts[first + beforeWrap]; ++i) visit(_indices[i]);
            for (uint32_t i = starts[0]; i < starts[columns - beforeWrap]; ++i) visit(_indices[i]);
        }
    }

private:
    static constexpr int ShortestSide = 64;  // in cells; every side is a power of two
    static constexpr int LongestSide = 256;
    static constexpr float FarthestCell = 1 << 20;

    int CellOf(float coordinate) const {
        const float cell = coordinate * _cellsPerUnit;
        // Written so that infinity and not-a-number land in a cell as well.
        const float held = cell > -FarthestCell ? (cell < FarthestCell ? cell : FarthestCell) : -FarthestCell;
        const int whole = static_cast<int>(held);
        return whole - (held < static_cast<float>(whole));
    }
    int SlotOf(glm::vec2 point) const {
        return (CellOf(point.y) & (_size.y - 1)) * _size.x + (CellOf(point.x) & (_size.x - 1));
    }
    void FitTo(std::span<const glm::vec2> points);

    float _cellsPerUnit;
    glm::ivec2 _size{ShortestSide};
    std::vector<uint32_t> _starts = std::vector<uint32_t>(_size.x * _size.y + 1);  // into `_indices`, per cell
    std::vector<uint32_t> _indices;
};

}  // namespace Engine
