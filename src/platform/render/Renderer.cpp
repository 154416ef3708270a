#include "platform/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/frame/SceneCollector.h"
#include "engine/render/frame/Sketch.h"
#include "platform/render/PictureStudio.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/scene/ScenePass.h"
#include "platform/render/ui/UIPass.h"

namespace Platform {

using namespace Engine;

struct Renderer::Passes {
    ScenePass scene;
    PictureStudio studio{scene};
    UIPass widgets{std::bind_front(&PictureStudio::Shoot, &studio)};
    DrawList list;
    std::optional<Gl::RenderTarget> sceneTarget;
    std::optional<Gl::RenderTarget> frame;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int margin) {
    DrawFrame();
    if (margin > 0) {
        constexpr Color BarColor = Color::Rgb(0x1D2340);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearBufferfv(GL_COLOR, 0, &BarColor.r);
    }
    _passes->frame->CopyToWindow(margin);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::Capture() {
    DrawFrame();
    return _passes->frame->Read();
}

void Renderer::DrawFrame() {
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()), 1);
    if (!_passes->frame || _passes->frame->Size() != size) {
        _passes->sceneTarget.emplace(size, Gl::RenderTarget::Kind::Scene);
        _passes->frame.emplace(size, Gl::RenderTarget::Kind::Flat);
    }

    _drawCalls = 0;
    _passes->widgets.Prepare();
    DrawScene();
    _passes->sceneTarget->CopyTo(*_passes->frame);
    _passes->frame->Bind();
    _drawCalls += _passes->widgets.Draw();
    _drawCalls += _passes->scene.DrawOverlay(_passes->list);
}

void Renderer::DrawScene() {
    const Camera* camera = Camera::Main();
    const View view = camera ? camera->GetView() : View();
    _passes->list.Clear();
    SceneCollector(_passes->list, view).AddScenes();

    _passes->sceneTarget->Bind();
    _passes->scene.Clear();
    if (!camera) return;
    const Lighting& lighting = Lighting::Current();
    _drawCalls += _passes->scene.DrawSky(ToVec4(camera->backgroundColor), ToVec4(lighting.fogColor));
    _drawCalls += _passes->scene.DrawWorld(_passes->list, view, lighting);
}

}  // namespace Platform
