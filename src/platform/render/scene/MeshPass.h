#pragma once

#include <map>
#include <string>

#include "platform/render/gl/Program.h"
#include "platform/render/scene/MeshBatches.h"
#include "platform/render/scene/PoseTexture.h"
#include "platform/render/scene/ShadowMap.h"

namespace Engine {
struct Lighting;
}

namespace Platform {

/// Draws the meshes of a draw list and their shadows, all copies of a mesh in one call. Shadows come from simplified
/// meshes, and so do the members of a crowd once the frame holds more triangles than can be drawn in time.
class MeshPass {
public:
    /// Draws the shadow map, then the meshes into the bound target. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const Engine::View& view, const Engine::Lighting& lighting);

    /// To be called when meshes have been freed.
    void ForgetMeshes() { _meshes.Clear(); }

private:
    void Select(const Engine::DrawList& list, const Engine::View& view);
    void DrawShadows(const Engine::DrawList& list);
    void DrawColors(const Engine::DrawList& list, const Engine::View& view, const Engine::Lighting& lighting);
    void SetLights(const Gl::Program& program, const Engine::View& view, const Engine::Lighting& lighting) const;
    const Gl::Program& Use(const std::string& defines, const Engine::DrawList& list, const Engine::View& view);
    bool IsCrowd(const MeshBatch& batch) const;

    MeshCache _meshes;
    PoseTexture _poses;
    ShadowMap _shadowMap;
    MeshBatches _visible;
    MeshBatches _casters;
    std::map<std::string, Gl::Program> _programs;  // by their defines
    bool _isOverBudget = false;
};

}  // namespace Platform
