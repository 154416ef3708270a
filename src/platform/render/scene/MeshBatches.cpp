/*
 * Sorts instances into groups of the same style and mesh, lays the groups end to end in one array
 * and uploads it once. Each batch remembers where its run starts, and Draw points the per-instance
 * inputs there. Build must come before Draw, and the batches keep pointers to the meshes, which
 * must outlive them.
 */
#include "platform/render/scene/MeshBatches.h"

#include <algorithm>
#include <map>

#include "engine/model/Mesh.h"

namespace Platform {

using Engine::MeshInstance;

void MeshBatches::Build(std::span<const Entry> entries) {
    // Small meshes go first, so that the ground is not shaded where something stands on it.
    std::map<std::tuple<MeshBatch::Style, float, const Engine::Mesh*>, std::vector<const MeshInstance*>> groups;
    for (const auto& [instance, style] : entries) {
        const Engine::Mesh& mesh = *instance->mesh;
        // The map's order is the drawing order: style first, so opaque before transparent, then
        // the diagonal of the mesh's box, then the address, which keeps two meshes of equal size
        // apart.
        groups[{style, glm::distance(mesh.min, mesh.max), &mesh}].push_back(instance);
    }

    _batches.clear();
    _instances.clear();
    for (const auto& [key, members] : groups) {
        const auto& [style, size, mesh] = key;
        _batches.push_back({mesh, style, _instances.size(), static_cast<GLsizei>(members.size())});
        for (const MeshInstance* member : members) {
            const Engine::MeshLook& look = member->look;
            const glm::vec4 poseAndFinish(member->firstPose, member->isPosed, look.gloss, look.mottle);
            _instances.push_back({{look.team, look.glow}, look.tint, look.coat, look.flash, look.lit, poseAndFinish});
        }
    }
    _buffer.Upload(_instances);
}

size_t MeshBatches::TriangleCount() const {
    size_t count = 0;
    for (const MeshBatch& batch : _batches) count += batch.mesh->indices.size() / 3 * batch.count;
    return count;
}

void MeshBatches::Draw(const MeshBatch& batch, const GpuMesh& mesh) const {
    // Instance numbers start at 0 in every call, so the offset of the batch's first instance goes
    // into the inputs instead.
    mesh.inputs.Attach(_buffer, sizeof(Instance),
                       {{4, offsetof(Instance, teamAndGlow)},
                        {4, offsetof(Instance, tint)},
                        {4, offsetof(Instance, coat)},
                        {4, offsetof(Instance, flash)},
                        {4, offsetof(Instance, lit)},
                        {4, offsetof(Instance, poseAndFinish)}},
                       GpuMesh::InputCount, Gl::VertexArray::Rate::PerInstance, batch.first * sizeof(Instance));
    glFrontFace(batch.style.isMirrored ? GL_CCW : GL_CW);  // the world is left-handed
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
}

}  // namespace Platform
