#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/navigation/Footprint.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// Where on the flat ground one can walk: the grounds less the obstacles. With no ground at all, it is an open plane.
class NavMesh {
public:
    /// A point on the mesh. It holds until the mesh's `Version` changes.
    struct Place {
        glm::vec2 point{0};
        uint32_t polygon = 0;  // 0: the open plane
    };

    /// The first straight stretch of a way.
    struct Leg {
        enum class Kind : uint8_t {
            Direct,   // ends at the destination
            Corner,   // the way goes on from its end
            DeadEnd,  // ends as near to the destination as one can get
        };
        glm::vec2 end{0};
        Kind kind = Kind::Direct;
    };

    NavMesh();
    ~NavMesh();

    /// Builds again the tiles under the footprints that came or went since the last call; cheap when none did.
    void SetLayout(std::span<const Footprint> grounds, std::span<const Footprint> obstacles);

    /// Changes whenever the mesh does, and is never 0.
    uint32_t Version() const { return _version; }

    Place Nearest(glm::vec2 point) const;

    /// Takes a short step towards a point, sliding along what is in the way.
    Place Slide(Place from, glm::vec2 to) const;

    /// Searches for a path only when the straight line is blocked.
    Leg FirstLeg(Place from, glm::vec2 destination) const;

private:
    using TileKey = std::pair<int, int>;

    /// False when the mesh has no room for it.
    bool BuildTile(TileKey tile);
    bool IsInSight(Place from, glm::vec2 to) const;

    std::vector<Footprint> _grounds;
    std::vector<Footprint> _obstacles;
    std::map<TileKey, std::vector<unsigned char>> _tiles;  // `_mesh` points into these
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    uint32_t _version = 1;
};

}  // namespace Engine
