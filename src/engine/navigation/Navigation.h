#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/Crowd.h"

namespace Engine {

/// Keeps the navigation mesh true to the enabled grounds and obstacles, and moves the agents over it. There is one
/// per launch.
class Navigation {
public:
    /// At the height of the given point.
    Vec3 NearestWalkable(Vec3 point);

    /// For the frame loop.
    void Step();

private:
    void RefreshMesh();

    NavMesh _mesh;
    Crowd _crowd;
    std::vector<Footprint> _grounds;
    std::vector<Footprint> _obstacles;
    std::vector<Walker*> _walkers;
};

}  // namespace Engine
