/*
 * Sorts points into cells by counting, so that one array holds all indices and another tells where
 * each cell begins. The size is fitted first, because the slot of a point depends on it.
 */
#include "engine/physics/UniformGrid.h"

#include <bit>
#include <numeric>

namespace Engine {

void UniformGrid::Build(std::span<const glm::vec2> points) {
    FitTo(points);
    // The extra entry gives the last cell an end too.
    _starts.assign(_size.x * _size.y + 1, 0);
    for (const glm::vec2& point : points) ++_starts[SlotOf(point)];
    // Counts become ends: 2, 0, 3 turn into 2, 2, 5.
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());

    // Filling each cell from its end leaves its start behind, and its points in their given order.
    _indices.resize(points.size());
    for (auto i = static_cast<uint32_t>(points.size()); i-- > 0;) _indices[--_starts[SlotOf(points[i])]] = i;
}

void UniformGrid::FitTo(std::span<const glm::vec2> points) {
    if (points.empty()) return;
    glm::vec2 min = points.front(), max = min;
    for (const glm::vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    for (int axis = 0; axis < 2; ++axis) {
        const int cells = std::clamp(CellOf(max[axis]) - CellOf(min[axis]) + 1, ShortestSide, LongestSide);
        // A power of two lets a bit mask wrap cell numbers, negative ones included; 70 cells
        // become 128.
        _size[axis] = int(std::bit_ceil(unsigned(cells)));
    }
}

}  // namespace Engine
