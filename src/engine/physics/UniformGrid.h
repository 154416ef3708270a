#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// Points of the ground plane sorted into square cells, to find those near a place without looking at the rest.
/// The cells wrap round, so the grid has no edge and a fixed size; the price is that a search may also visit points
/// that lie a whole grid away. Building it again allocates nothing.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize) : _cellsPerUnit(1 / cellSize) {}

    void Build(std::span<const glm::vec2> points);

    /// Calls `visit(index)` once for every point inside the rectangle, and for some outside it.
    template <class Visit>
    void ForEachNear(glm::vec2 min, glm::vec2 max, Visit visit) const {
        const int left = CellOf(min.x), bottom = CellOf(min.y);
        const int columns = std::min(CellOf(max.x) - left + 1, Side);
        const int rows = std::min(CellOf(max.y) - bottom + 1, Side);
        const int first = left & Mask;
        const int beforeWrap = std::min(columns, Side - first);
        for (int row = 0; row < rows; ++row) {
            const uint32_t* starts = &_starts[((bottom + row) & Mask) * Side];
            for (uint32_t i = starts[first]; i < starts[first + beforeWrap]; ++i) visit(_indices[i]);
            for (uint32_t i = starts[0]; i < starts[columns - beforeWrap]; ++i) visit(_indices[i]);
        }
    }

private:
    static constexpr int Side = 64;
    static constexpr int Mask = Side - 1;
    static constexpr float FarthestCell = 1 << 20;

    int CellOf(float coordinate) const {
        const float cell = coordinate * _cellsPerUnit;
        // Written so that infinity and not-a-number land in a cell as well.
        const float held = cell > -FarthestCell ? (cell < FarthestCell ? cell : FarthestCell) : -FarthestCell;
        const int whole = static_cast<int>(held);
        return whole - (held < static_cast<float>(whole));
    }
    int SlotOf(glm::vec2 point) const { return (CellOf(point.y) & Mask) * Side + (CellOf(point.x) & Mask); }

    float _cellsPerUnit;
    std::vector<uint32_t> _starts = std::vector<uint32_t>(Side * Side + 1);  // into `_indices`, per cell
    std::vector<uint32_t> _indices;
};

}  // namespace Engine
