/*
 * Uploads a mesh on its first request at a given level of detail, simplified unless that is
 * `Full`, and returns the stored copy from then on.
 */
#include "platform/render/scene/MeshCache.h"

#include "engine/render/frame/Simplify.h"

namespace Platform {
namespace {

using Engine::Mesh;
using Engine::Vertex;

constexpr float CellsAcrossReduced = 10;
constexpr float LargestReducedCell = 0.34f;  // world units: large meshes keep their poles and rails
constexpr float RoughCellFactor = 1.8f;

float CellSize(const Mesh& mesh, Detail detail) {
    // A box diagonal of 2 gives cells of 0.2, or 0.36 when rough; a diagonal of 10 is held to
    // 0.34, or 0.612 when rough.
    const float reduced = std::clamp(glm::distance(mesh.min, mesh.max) / CellsAcrossReduced, 0.01f, LargestReducedCell);
    return detail == Detail::Rough ? reduced * RoughCellFactor : reduced;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    static_assert(offsetof(Vertex, team) == offsetof(Vertex, color) + 3, "read as one input");
    static_assert(offsetof(Vertex, part) == offsetof(Vertex, glow) + 1, "read as one input");
    vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    inputs.Attach(vertices, sizeof(Vertex),
                  {{3, offsetof(Vertex, position)},
                   {3, offsetof(Vertex, normal)},
                   {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                   {2, offsetof(Vertex, glow), GL_UNSIGNED_BYTE}});
    indices.Upload(mesh.indices, GL_STATIC_DRAW);
}

const GpuMesh& MeshCache::Get(const Mesh& mesh, Detail detail) {
    // References handed out stay valid while other meshes are added, since the map does not move
    // its elements, but not past Clear.
    std::optional<GpuMesh>& cached = _meshes[&mesh][static_cast<size_t>(detail)];
    if (!cached) cached.emplace(detail == Detail::Full ? mesh : Engine::Simplify(mesh, CellSize(mesh, detail)));
    return *cached;
}

}  // namespace Platform
