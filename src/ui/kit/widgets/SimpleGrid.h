#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Lays the children of its object out in rows, each row and the whole block centred on the object.
class SimpleGrid : public Component {
public:
    void Refresh();

    void OnEnable() override { Refresh(); }

    DESCRIBE(SimpleGrid, Component, FIELDS(_cellSize, _columns))

private:
    Vec2 _cellSize{100, 200};  // twice the step between neighbours
    int _columns = 1;
};

}  // namespace Brackwater
