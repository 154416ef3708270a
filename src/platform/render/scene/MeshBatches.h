#pragma once

#include <vector>

#include "engine/render/frame/DrawList.h"
#include "platform/render/scene/MeshCache.h"

namespace Platform {

/// The copies of one mesh that are drawn alike, in a single call.
struct MeshBatch {
    /// What sets a batch's drawing apart. Batches are drawn in the order of these fields.
    struct Style {
        bool isTransparent = false;
        bool isMottled = false;
        bool isLitPerPixel = false;
        bool hasSoftShadows = false;
        bool isGlossy = false;
        bool dissolves = false;
        bool isMirrored = false;
        bool isOutline = false;
        auto operator<=>(const Style&) const = default;
    };

    const Engine::Mesh* mesh = nullptr;
    Style style;
    size_t first = 0;
    GLsizei count = 0;
};

/// Groups the mesh instances of one pass into batches, and holds what the shaders read for each instance.
class MeshBatches {
public:
    struct Entry {
        const Engine::MeshInstance* instance = nullptr;
        MeshBatch::Style style;
    };

    void Build(std::span<const Entry> entries);

    std::span<const MeshBatch> All() const { return _batches; }
    size_t TriangleCount() const;

    /// Draws with the program in use.
    void Draw(const MeshBatch& batch, const GpuMesh& mesh) const;

private:
    struct Instance {
        glm::vec4 teamAndGlow;
        glm::vec4 tint;
        glm::vec4 coat;
        glm::vec4 flash;
        glm::vec4 lit;
        glm::vec4 poseAndFinish;  // first pose, 1 if posed, gloss, mottle
    };

    std::vector<MeshBatch> _batches;
    std::vector<Instance> _instances;
    Gl::Buffer _buffer;
};

}  // namespace Platform
