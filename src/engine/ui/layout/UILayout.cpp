/*
 * Measures the children of UI objects and sets their positions. RepositionAll goes depth first,
 * because a table spaces its children by their measured size, which nested layouts may still
 * change. Measuring recurses through objects without a sized widget and leaves out children that
 * are switched off or doomed.
 */
#include "engine/ui/layout/UILayout.h"

#include "engine/ui/UIWidget.h"

namespace Engine {
namespace {

bool TakesRoom(const Object* child) {
    return child->IsActiveSelf() && !child->IsDoomed();
}

/// Round the object's position, in the units of its parent. Its scale is left out, so that a child that is popping in
/// keeps its room.
std::optional<Rect> OwnBounds(const Object& object) {
    const auto* widget = object.GetComponent<UIWidget>();
    return widget && widget->Size() != Vec2() ? widget->LocalRect() : ContentBounds(object);
}

}  // namespace

std::optional<Rect> ContentBounds(const Object& object) {
    std::optional<Rect> all;
    for (const Object* child : object.Children()) {
        const auto own = TakesRoom(child) ? OwnBounds(*child) : std::nullopt;
        if (!own) continue;
        const Vec2 position = child->LocalPosition();
        const Rect bounds{own->min + position, own->max + position};
        all = all ? all->Union(bounds) : bounds;
    }
    // Stays empty if no child takes room, which is not the same as a rectangle of size 0.
    return all;
}

void UILayout::RepositionAll(const Object& object) {
    for (const Object* child : object.Children()) {
        if (TakesRoom(child)) RepositionAll(*child);
    }
    const auto* layout = object.GetComponent<UILayout>();
    if (!layout) return;
    std::vector<Object*> children;
    std::ranges::copy_if(object.Children(), std::back_inserter(children), TakesRoom);
    // The grid divides by the number of children when it has no columns set, so an empty list must
    // not reach it.
    if (!children.empty()) layout->Arrange(children);
}

void UIGrid::Arrange(const std::vector<Object*>& children) const {
    const int count = int(children.size());
    const int perRow = columns > 0 ? columns : count;
    // The rows are rounded up: 7 children in 3 columns need 3 rows.
    const Vec2 cells(perRow, (count + perRow - 1) / perRow);
    const Vec2 topLeft = (Vec2(0, 1) - Fractions(pivot)) * cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // The seventh child of 7 in 3 columns leaves 2 places vacant, so its middle lies at 3 / 2
        // = 1.5 cells, half of the row.
        const int vacant = centerRows ? std::max((row + 1) * perRow - count, 0) : 0;
        const Vec2 cell(float(i % perRow) + float(vacant + 1) / 2, -0.5f - float(row));
        children[i]->SetLocalPosition({(topLeft + cell) * cellSize, 0});
    }
}

void UITable::Arrange(const std::vector<Object*>& children) const {
    const int axis = horizontal ? 0 : 1;
    std::vector<std::pair<Object*, Rect>> items;  // by rising coordinate
    // Starts one gap short, as there is one gap fewer than items: sizes 100 and 50 with a spacing
    // of 10 make 160.
    float length = -spacing;
    for (Object* child : children) {
        const auto bounds = OwnBounds(*child);
        // A child without bounds keeps its position and adds no gap.
        if (!bounds) continue;
        items.emplace_back(child, *bounds);
        length += bounds->Size()[axis] + spacing;
    }
    // The first child belongs at the top, which is the highest coordinate and so comes last.
    if (!horizontal) std::ranges::reverse(items);

    float edge = -length * Fractions(pivot)[axis];
    for (const auto& [child, bounds] : items) {
        Vec3 position = child->LocalPosition();
        // Puts the low side of the child at the edge, wherever its own origin lies.
        position[axis] = edge - bounds.min[axis];
        child->SetLocalPosition(position);
        edge += bounds.Size()[axis] + spacing;
    }
}

}  // namespace Engine
