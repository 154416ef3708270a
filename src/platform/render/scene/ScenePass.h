#pragma once

#include "engine/core/Ref.h"
#include "platform/render/scene/MeshPass.h"
#include "platform/render/scene/QuadPass.h"
#include "platform/render/scene/SkyPass.h"

namespace Platform {

/// Draws a draw list into the bound target. Each method returns its number of draw calls.
class ScenePass {
public:
    /// Leaves the target transparent.
    void Clear() const;
    int DrawSky(glm::vec3 top, glm::vec3 bottom) const;

    int DrawWorld(const Engine::DrawList& list, const Engine::View& view, const Engine::Lighting& lighting);
    int DrawOverlay(const Engine::DrawList& list);

private:
    SkyPass _sky;
    MeshPass _meshes;
    QuadPass _quads;
    Engine::Handle _launch;  // that the meshes on the graphics card came from
};

}  // namespace Platform
