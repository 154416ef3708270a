/*
 * Places the live children row by row around the object's origin.
 */
#include "ui/kit/widgets/SimpleGrid.h"

#include <vector>

namespace Brackwater {

void SimpleGrid::Refresh() {
    std::vector<Object*> cells(GetObject().Children().begin(), GetObject().Children().end());
    // Children about to be destroyed are still listed and would take up cells.
    std::erase_if(cells, [](const Object* cell) { return cell->IsDoomed(); });

    const int count = int(cells.size());
    const int columns = std::max(_columns, 1);
    const int lastRow = (count - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is centred by its own length: 5 cells in 3 columns leave two there, at
        // steps -0.5 and 0.5.
        const int lastColumn = std::min(columns, count - row * columns) - 1;
        const Vec2 steps(float(i % columns) - float(lastColumn) / 2, float(lastRow) / 2 - float(row));
        cells[i]->SetLocalPosition({steps * _cellSize / 2.0f, 0});
    }
}

}  // namespace Brackwater
