#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/gl/Buffer.h"

namespace Engine {
struct Mesh;
}

namespace Platform {

enum class Detail { Full, Reduced, Rough };

/// A mesh on the graphics card. Its vertices feed the first `InputCount` inputs of a shader.
struct GpuMesh {
    static constexpr GLuint InputCount = 4;

    explicit GpuMesh(const Engine::Mesh& mesh);

    Gl::VertexArray inputs;
    Gl::Buffer vertices;
    Gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GLsizei indexCount = 0;
};

/// Uploads each mesh, and makes its simpler forms, when they are first drawn. Meshes are known by their address.
class MeshCache {
public:
    const GpuMesh& Get(const Engine::Mesh& mesh, Detail detail);
    void Clear() { _meshes.clear(); }

private:
    std::unordered_map<const Engine::Mesh*, std::array<std::optional<GpuMesh>, 3>> _meshes;
};

}  // namespace Platform
