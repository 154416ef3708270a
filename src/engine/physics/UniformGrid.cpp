#include "engine/physics/UniformGrid.h"

#include <numeric>

namespace Engine {

void UniformGrid::Build(std::span<const glm::vec2> points) {
    std::ranges::fill(_starts, 0);
    for (const glm::vec2& point : points) ++_starts[SlotOf(point)];
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());

    // Filling each cell from its end leaves its start behind, and its points in their given order.
    _indices.resize(points.size());
    for (auto i = static_cast<uint32_t>(points.size()); i-- > 0;) _indices[--_starts[SlotOf(points[i])]] = i;
}

}  // namespace Engine
