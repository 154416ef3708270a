#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Pivot.h"

namespace Engine {

/// The room that the object's switched-on children take, in its own space. A widget with a size counts by that size,
/// whatever sticks out of it; any other object counts by its children.
std::optional<Rect> ContentBounds(const Object& object);

/// Places the switched-on children of its object, when it is switched on and when it is asked to.
class UILayout : public Component {
public:
    Pivot pivot = Pivot::Center;  // the place of the object within the block of its children

    /// Repositions every layout on the object and below it, the innermost first.
    static void RepositionAll(const Object& object);

    /// This layout and those below it.
    void Reposition() { RepositionAll(GetObject()); }

    void OnEnable() override { Reposition(); }

    DESCRIBE(UILayout, Component, FIELDS(pivot), METHODS(Reposition))

private:
    virtual void Arrange(const std::vector<Object*>& children) const = 0;
};

/// Rows of equal cells, filled from the top left.
class UIGrid : public UILayout {
public:
    Vec2 cellSize{200, 200};
    int columns = 0;          // 0 puts all in one row
    bool centerRows = false;  // a row that is not full is centred, instead of starting at the left

    DESCRIBE(UIGrid, UILayout, FIELDS(cellSize, columns, centerRows))

private:
    void Arrange(const std::vector<Object*>& children) const override;
};

/// Stacks children of any size downward, or to the right. Across that direction they stay where they are.
class UITable : public UILayout {
public:
    bool horizontal = false;
    float spacing = 0;

    UITable() { pivot = Pivot::Top; }

    DESCRIBE(UITable, UILayout, FIELDS(horizontal, spacing))

private:
    void Arrange(const std::vector<Object*>& children) const override;
};

}  // namespace Engine
