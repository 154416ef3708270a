/*
 * Makes the Detour data of one tile from flat footprints. `Build` picks the footprints near the
 * tile, `Rasterise` marks the walkable cells, `Polygonise` turns them into convex polygons and
 * `Pack` serialises these. The field is wider than the tile by a border, which is sampled but
 * yields no polygons. An empty result at any stage ends the work.
 */
#include "engine/navigation/NavTile.h"

#include <algorithm>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine::NavTile {
namespace {

constexpr int CellsPerSide = 48;
constexpr int BorderCells = 2;  // seen of the neighbouring tiles, so that the edges join
constexpr int FieldSide = CellsPerSide + 2 * BorderCells;
// A third of a unit; with its border a field is 52 cells, or 17.33 units, wide.
constexpr float CellSize = Size / CellsPerSide;
constexpr float CellHeight = 0.1f;
constexpr int HeadroomCells = 3;
constexpr int ClimbCells = 1;
constexpr float OutlineErrorCells = 1;
constexpr unsigned short WalkableFlag = 1;

// What Recast allocates has to go back through its own free functions, on the early returns too.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<Footprint> Touching(std::span<const Footprint> footprints, glm::vec2 corner) {
    constexpr float HalfSide = FieldSide * CellSize / 2;
    std::vector<Footprint> touching;
    std::ranges::copy_if(footprints, std::back_inserter(touching), [&](const Footprint& footprint) {
        // The gap runs from the field's middle to the near side of the footprint's bounds, on each
        // axis. Bounds of half width 2 centred 12 units away leave 10, which is beyond 8.67 + 1,
        // so the footprint is dropped.
        const glm::vec2 gap = glm::abs(footprint.center - (corner + HalfSide)) - footprint.Extents();
        return std::max(gap.x, gap.y) < HalfSide + 2 * Clearance;
    });
    return touching;
}

/// The ground is flat, so a cell is simply walkable or not: there are no triangles to rasterise.
bool Rasterise(rcContext& context, rcHeightfield& field, glm::vec2 corner, std::span<const Footprint> grounds,
               std::span<const Footprint> obstacles) {
    // The field starts one cell below zero, so that the top of a span from 0 to 1 lies at height
    // 0, where the mesh's queries look.
    const glm::vec3 min(corner.x, -CellHeight, corner.y);
    const glm::vec3 max = min + glm::vec3(FieldSide * CellSize, 1, FieldSide * CellSize);
    if (!rcCreateHeightfield(&context, field, FieldSide, FieldSide, &min.x, &max.x, CellSize, CellHeight)) return false;

    bool isAnyWalkable = false;
    for (int z = 0; z < FieldSide; ++z) {
        for (int x = 0; x < FieldSide; ++x) {
            // A cell is judged by its middle alone.
            const glm::vec2 point = corner + (glm::vec2(x, z) + 0.5f) * CellSize;
            const auto carries = [&](const Footprint& ground) { return ground.Contains(point); };
            const auto blocks = [&](const Footprint& obstacle) { return obstacle.Contains(point, Clearance); };
            // An obstacle wins over any ground beneath it. Its clearance is already applied here,
            // so the walkable area needs no erosion later.
            if (std::ranges::none_of(grounds, carries) || std::ranges::any_of(obstacles, blocks)) continue;
            isAnyWalkable |= rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, ClimbCells);
        }
    }
    return isAnyWalkable;
}

bool Polygonise(rcContext& context, rcHeightfield& field, rcPolyMesh& polygons) {
    const Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Each stage reads what the one before it filled in, and the first failure stops the chain.
    // The minimum region size of 0 keeps even tiny islands. No outline is left when the only
    // walkable cells lie in the border.
    return rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, field, *compact) &&
           rcBuildRegionsMonotone(&context, *compact, BorderCells, 0, 0) &&
           rcBuildContours(&context, *compact, OutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

std::vector<unsigned char> Pack(glm::ivec2 tile, rcPolyMesh& polygons) {
    // Recast leaves the flags at 0, and Detour's default filter passes over polygons without a
    // flag.
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.cs = CellSize;
    params.ch = CellHeight;
    params.walkableHeight = HeadroomCells * CellHeight;
    params.walkableClimb = ClimbCells * CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The copy lets the caller keep the bytes in a plain vector, while Detour's own buffer is
    // freed by its allocator.
    std::vector<unsigned char> packed(data, data + size);
    dtFree(data);
    return packed;
}

}  // namespace

std::vector<unsigned char> Build(glm::ivec2 tile, std::span<const Footprint> grounds,
                                 std::span<const Footprint> obstacles) {
    // The border shifts the corner outwards: tile (1, 0) starts at (16, 0), its field at (15.33,
    // -0.67).
    const glm::vec2 corner = glm::vec2(tile) * Size - BorderCells * CellSize;
    const std::vector<Footprint> groundsHere = Touching(grounds, corner);
    // Without ground nothing can be walked on, so Recast's work is spared.
    if (groundsHere.empty()) return {};

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!Rasterise(context, *field, corner, groundsHere, Touching(obstacles, corner))) return {};
    if (!Polygonise(context, *field, *polygons) || polygons->npolys > MaxPolygons) return {};
    return Pack(tile, *polygons);
}

}  // namespace Engine::NavTile
