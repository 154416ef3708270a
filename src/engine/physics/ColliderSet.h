#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/UniformGrid.h"

namespace Engine {

/// Finds the colliders that touch a volume. It sorts them into a grid at a frame's first search, so a frame without
/// one pays nothing for moving them. Only the engine uses it.
class ColliderSet {
public:
    void Add(Collider& collider);

    /// Replaces the content of `found`, in the order in which the colliders were switched on.
    void Find(const Volume& volume, LayerMask layers, std::vector<Collider*>& found);

private:
    void Rebuild();

    UniformGrid _grid{2};
    std::vector<Vec2> _points;
    std::vector<Ref<Collider>> _gridded;  // beside `_points`
    std::vector<Ref<Collider>> _loose;    // too large for the grid, or newer than it
    float _reach = 0;                     // of the largest in the grid
    int64_t _builtInFrame = -1;
    uint64_t _lastSerial = 0;
};

}  // namespace Engine
