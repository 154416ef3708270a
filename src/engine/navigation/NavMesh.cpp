/*
 * Keeps Detour's tiles in line with the footprints and answers walkers' questions about them.
 * `SetLayout` finds the tiles touched by a change, drops them, builds them again and raises the
 * version, which makes older places void. `Nearest` gives the place from which `Slide` and
 * `FirstLeg` start. Polygon 0 marks a place without a mesh, where movement is free.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <set>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavTile.h"

namespace Engine {
namespace {

// Tiles and polygons share the bits of a 32-bit polygon reference: 1024 of each take 10 bits
// apiece, which leaves 12 for the salt that tells a rebuilt tile from its predecessor. Detour
// wants at least 10 there.
constexpr int MaxTiles = 1024;
constexpr float FarthestTile = 64;  // from the origin, either way
constexpr int MaxSearchNodes = 2048;
constexpr int MaxPathPolygons = 256;
constexpr int MaxSlidePolygons = 16;
constexpr std::array SearchRadii{0.5f, 4.0f, 32.0f, 256.0f};
constexpr float CornerCut = 0.3f;     // a corner nearer than this counts as passed
constexpr float NearSideBias = 0.5f;  // so that a walk to a wall's middle ends on the walker's side of it
constexpr float SamePoint = 0.01f;

glm::vec3 Raised(glm::vec2 point) {
    return {point.x, 0, point.y};
}

glm::vec2 OnPlane(glm::vec3 point) {
    return {point.x, point.z};
}

/// Adds the tiles under each footprint that `others` does not have.
void AddTilesUnder(std::span<const Footprint> footprints, std::span<const Footprint> others,
                   std::set<std::pair<int, int>>& tiles) {
    // Rounding goes down, not towards zero: x = -0.5 lies in tile -1. The clamp comes before the
    // conversion to int, so a huge coordinate cannot overflow it or make the loops endless.
    const auto tileAt = [](glm::vec2 point) {
        return glm::ivec2(glm::clamp(glm::floor(point / NavTile::Size), -FarthestTile, FarthestTile));
    };
    for (const Footprint& footprint : footprints) {
        if (std::ranges::find(others, footprint) != others.end()) continue;
        // An obstacle's clearance widens its bounds by up to 0.71 when it is turned by 45 degrees,
        // and a tile samples cells up to half a unit outside its edge. The reach of 1.5 covers
        // both.
        const glm::vec2 reach = footprint.Extents() + 3 * NavTile::Clearance;
        const glm::ivec2 first = tileAt(footprint.center - reach), last = tileAt(footprint.center + reach);
        for (int x = first.x; x <= last.x; ++x) {
            for (int z = first.y; z <= last.y; ++z) tiles.emplace(x, z);
        }
    }
}

}  // namespace

NavMesh::NavMesh()
    : _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()) {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::Size, NavTile::Size, MaxTiles, NavTile::MaxPolygons};
    _mesh->init(&params);
    _query->init(_mesh.get(), MaxSearchNodes);
}

NavMesh::~NavMesh() = default;

void NavMesh::SetLayout(std::span<const Footprint> grounds, std::span<const Footprint> obstacles) {
    // Order counts here: the same footprints in another order touch no tile, yet still raise the
    // version.
    if (std::ranges::equal(grounds, _grounds) && std::ranges::equal(obstacles, _obstacles)) return;

    std::set<TileKey> changed;
    // Both directions are needed: a footprint that moved is new at one spot and gone from the
    // other. This must come before the stored lists are replaced.
    AddTilesUnder(grounds, _grounds, changed);
    AddTilesUnder(_grounds, grounds, changed);
    AddTilesUnder(obstacles, _obstacles, changed);
    AddTilesUnder(_obstacles, obstacles, changed);
    _grounds.assign(grounds.begin(), grounds.end());
    _obstacles.assign(obstacles.begin(), obstacles.end());

    // All the old tiles go first, to make room.
    for (const TileKey& tile : changed) {
        if (!_tiles.contains(tile)) continue;
        // The mesh must let go of a tile before `erase` frees the bytes it points into.
        _mesh->removeTile(_mesh->getTileRefAt(tile.first, tile.second, 0), nullptr, nullptr);
        _tiles.erase(tile);
    }
    if (!std::ranges::all_of(changed, [this](TileKey tile) { return BuildTile(tile); })) {
        Log::Error("The walkable ground is too large: a part of it is left out of the navigation mesh.");
    }
    ++_version;
}

bool NavMesh::BuildTile(TileKey tile) {
    std::vector<unsigned char> data = NavTile::Build({tile.first, tile.second}, _grounds, _obstacles);
    // A tile with nothing to walk on is no failure; it just has no entry in `_tiles`.
    if (data.empty()) return true;
    // Without the flag that hands over ownership, Detour neither copies nor frees the data. Moving
    // the vector into `_tiles` keeps its buffer, so the mesh's pointers stay valid.
    if (dtStatusFailed(_mesh->addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) return false;
    _tiles[tile] = std::move(data);
    return true;
}

NavMesh::Place NavMesh::Nearest(glm::vec2 point) const {
    if (_tiles.empty()) return {point};

    const glm::vec3 center = Raised(point);
    // The small boxes come first because they gather few polygons. A point with nothing within 256
    // units comes back unchanged, with polygon 0.
    for (const float radius : SearchRadii) {
        const glm::vec3 extents(radius);
        dtPolyRef polygon = 0;
        glm::vec3 found;
        _query->findNearestPoly(&center.x, &extents.x, _filter.get(), &polygon, &found.x);
        // Polygons are gathered by their bounds, so one beyond the radius need not be the nearest.
        if (polygon != 0 && glm::distance(OnPlane(found), point) <= radius) return {OnPlane(found), polygon};
    }
    return {point};
}

NavMesh::Place NavMesh::Slide(Place from, glm::vec2 to) const {
    // Off the mesh there are no edges to slide along; the step lands on the mesh as soon as there
    // is some near enough.
    if (from.polygon == 0) return Nearest(to);

    const glm::vec3 start = Raised(from.point), end = Raised(to);
    glm::vec3 reached;
    dtPolyRef crossed[MaxSlidePolygons];
    int count = 0;
    _query->moveAlongSurface(from.polygon, &start.x, &end.x, _filter.get(), &reached.x, crossed, &count,
                             MaxSlidePolygons);
    // The last polygon crossed is the one that holds the reached point.
    return count > 0 ? Place{OnPlane(reached), crossed[count - 1]} : from;
}

bool NavMesh::IsInSight(Place from, glm::vec2 to) const {
    const glm::vec3 start = Raised(from.point), end = Raised(to);
    dtRaycastHit hit{};
    _query->raycast(from.polygon, &start.x, &end.x, _filter.get(), 0, &hit);
    // Detour reports a huge `t` when nothing was hit; a wall halfway gives 0.5.
    return hit.t >= 1;
}

NavMesh::Leg NavMesh::FirstLeg(Place from, glm::vec2 destination) const {
    if (from.polygon == 0 || IsInSight(from, destination)) return {destination, Leg::Kind::Direct};

    Place goal = Nearest(destination);
    const float distance = glm::distance(from.point, destination);
    if (glm::distance(goal.point, destination) > SamePoint && distance > NearSideBias) {
        // From (0, 0) to a blocked (10, 0), the search is made again around (9.5, 0), which tips a
        // tie between two sides of a wall.
        goal = Nearest(destination + (from.point - destination) * (NearSideBias / distance));
    }
    if (goal.polygon == 0) return {from.point, Leg::Kind::DeadEnd};

    // A goal that is walled off gives the path to the polygon nearest to it.
    const glm::vec3 start = Raised(from.point);
    glm::vec3 end = Raised(goal.point);
    dtPolyRef path[MaxPathPolygons];
    int length = 0;
    _query->findPath(from.polygon, goal.polygon, &start.x, &end.x, _filter.get(), path, &length, MaxPathPolygons);
    if (length == 0) return {from.point, Leg::Kind::DeadEnd};

    constexpr int MaxCorners = 5;
    std::array<glm::vec3, MaxCorners> corners;
    std::array<unsigned char, MaxCorners> flags{};
    int count = 0;
    _query->findStraightPath(&start.x, &end.x, path, length, &corners[0].x, flags.data(), nullptr, &count, MaxCorners);
    if (count == 0) return {from.point, Leg::Kind::DeadEnd};

    // The first corner is the start itself, so it is skipped whenever another follows. The last
    // one is kept however near it is.
    int next = 0;
    while (next + 1 < count && glm::distance(OnPlane(corners[next]), from.point) < CornerCut) ++next;
    const glm::vec2 corner = OnPlane(corners[next]);
    if (!(flags[next] & DT_STRAIGHTPATH_END) && count > 1) return {corner, Leg::Kind::Corner};
    // The end of the path may be only the nearest reachable point, so its distance from the
    // destination decides between the two.
    return {corner, glm::distance(corner, destination) > SamePoint ? Leg::Kind::DeadEnd : Leg::Kind::Direct};
}

}  // namespace Engine
