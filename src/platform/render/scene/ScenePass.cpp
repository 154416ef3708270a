/*
 * Draws a frame's sky, world and overlay through three passes and sets the GL state they share.
 * DrawWorld draws the meshes before the quads, so that the quads blend over them and are tested
 * against their depth.
 */
#include "platform/render/scene/ScenePass.h"

#include "engine/core/PerLaunch.h"
#include "engine/render/frame/SceneCollector.h"

namespace Platform {
namespace {

struct LaunchMarker : Engine::Referable {};

}  // namespace

void ScenePass::Clear() const {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int ScenePass::DrawSky(glm::vec3 top, glm::vec3 bottom) const {
    _sky.Draw(top, bottom);
    return 1;
}

int ScenePass::DrawWorld(const Engine::DrawList& list, const Engine::View& view, const Engine::Lighting& lighting) {
    const Engine::Handle launch = Engine::PerLaunch<LaunchMarker>().GetHandle();
    // The exchange stores the new handle and yields the old one, so the meshes are dropped once
    // per change of launch and not on each call.
    if (std::exchange(_launch, launch) != launch) _meshes.ForgetMeshes();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int drawCalls = _meshes.Draw(list, view, lighting);
    drawCalls += _quads.Draw(list.quads, view);
    glDisable(GL_DEPTH_TEST);
    return drawCalls;
}

int ScenePass::DrawOverlay(const Engine::DrawList& list) {
    return _quads.Draw(list.overlayQuads, Engine::OverlayView());
}

}  // namespace Platform
