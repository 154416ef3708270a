#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

/// The navigation mesh is made of square tiles, so that a new wall costs only the tiles that it stands on.
namespace Engine::NavTile {

constexpr float Size = 16;         // world units
constexpr float Clearance = 0.5f;  // that the mesh keeps from obstacles
constexpr int MaxPolygons = 1024;

/// Detour's data for the tile at these tile coordinates; empty when nothing in it can be walked on.
std::vector<unsigned char> Build(glm::ivec2 tile, std::span<const Footprint> grounds,
                                 std::span<const Footprint> obstacles);

}  // namespace Engine::NavTile
