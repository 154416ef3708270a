/*
 * Merges vertices in two passes. The first gathers them into clusters, with clusterOf running
 * parallel to the old vertices; the second rebuilds the triangles over the clusters' averages. A
 * merged vertex is written when a triangle first needs it, so a cluster with no triangle left adds
 * nothing.
 */
#include "engine/render/frame/Simplify.h"

#include <array>
#include <map>

namespace Engine {
namespace {

using ClusterKey = std::array<int, 8>;

ClusterKey KeyOf(const Vertex& vertex, float cellSize) {
    // Rounds down, not towards zero: with cells of 1, -0.2 and 0.2 fall in cells -1 and 0.
    const glm::ivec3 cell = glm::floor(vertex.position / cellSize);
    return {cell.x, cell.y, cell.z, vertex.part, vertex.team, vertex.color.r, vertex.color.g, vertex.color.b};
}

/// The vertices that fell in one cell.
struct Cluster {
    const Vertex* first = nullptr;
    glm::vec3 positionSum;
    glm::vec3 normalSum;
    float count = 0;
    int index = -1;  // in the new mesh, once a triangle uses it

    void Add(const Vertex& vertex) {
        if (!first) first = &vertex;
        positionSum += vertex.position;
        normalSum += vertex.normal;
        ++count;
    }

    Vertex Merged() const {
        Vertex vertex = *first;
        vertex.position = positionSum / count;
        // Opposite normals can cancel out and leave nothing to normalize; the first vertex's
        // normal then stays.
        if (glm::length(normalSum) > 0.01f) vertex.normal = glm::normalize(normalSum);
        return vertex;
    }
};

}  // namespace

Mesh Simplify(const Mesh& mesh, float cellSize) {
    std::map<ClusterKey, Cluster> clusters;
    std::vector<Cluster*> clusterOf;
    for (const Vertex& vertex : mesh.vertices) {
        // A map doesn't move its entries, so these pointers outlast later insertions.
        clusterOf.push_back(&clusters[KeyOf(vertex, cellSize)]);
        clusterOf.back()->Add(vertex);
    }

    Mesh simple{.min = mesh.min, .max = mesh.max};
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Cluster* a = clusterOf[mesh.indices[i]];
        Cluster* b = clusterOf[mesh.indices[i + 1]];
        Cluster* c = clusterOf[mesh.indices[i + 2]];
        if (a == b || b == c || c == a) continue;
        for (Cluster* corner : {a, b, c}) {
            if (corner->index < 0) {
                corner->index = static_cast<int>(simple.vertices.size());
                simple.vertices.push_back(corner->Merged());
            }
            simple.indices.push_back(corner->index);
        }
    }
    return simple;
}

}  // namespace Engine
