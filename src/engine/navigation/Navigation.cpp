/*
 * Runs a navigation step: it brings the mesh up to date, gathers the walkers, lets the crowd move
 * them and writes the results back to the objects.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/FetchAhead.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"

namespace Engine {

void Navigation::RefreshMesh() {
    _grounds.clear();
    _obstacles.clear();
    for (const NavArea* area : NavArea::Members()) {
        (area->IsWalkable() ? _grounds : _obstacles).push_back(area->GetFootprint());
    }
    _mesh.SetLayout(_grounds, _obstacles);
}

Vec3 Navigation::NearestWalkable(Vec3 point) {
    // Areas may have changed since the last step, and a warp must not land on the old mesh.
    RefreshMesh();
    const Vec2 nearest = _mesh.Nearest({point.x, point.z}).point;
    return {nearest.x, point.y, nearest.y};
}

void Navigation::Step() {
    RefreshMesh();
    _walkers.clear();
    const std::span<NavAgent* const> agents = NavAgent::Members();
    // All agents are prepared before any moves, and the pointers are gathered afresh since agents
    // come and go.
    WalkFetchingAhead(agents, agents.size(), [this](NavAgent* agent) { _walkers.push_back(&agent->Prepare()); });
    _crowd.Step(_walkers, _mesh, Time::Delta());
    WalkFetchingAhead(agents, agents.size(), [](NavAgent* agent) { agent->Apply(Time::Delta()); });
}

}  // namespace Engine
