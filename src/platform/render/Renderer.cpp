#include "platform/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/frame/SceneCollector.h"
#include "engine/render/frame/Sketch.h"
#include "platform/render/PictureStudio.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/scene/EdgeSmoother.h"
#include "platform/render/scene/ScenePass.h"
#include "platform/render/ui/UIPass.h"

namespace Platform {

using namespace Engine;

namespace {

using Kind = Gl::RenderTarget::Kind;

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

void Provide(std::optional<Gl::RenderTarget>& target, glm::ivec2 size, Kind kind) {
    if (!target || target->Size() != size || target->GetKind() != kind) target.emplace(size, kind);
}

}  // namespace

struct Renderer::Passes {
    ScenePass scene;
    PictureStudio studio{scene};
    UIPass widgets{std::bind_front(&PictureStudio::Shoot, &studio)};
    EdgeSmoother smoother;
    Edges windowEdges = IsSoftwareRasteriser() ? Edges::Smoothed : Edges::Multisampled;
    DrawList list;
    std::optional<Gl::RenderTarget> sceneTarget;
    std::optional<Gl::RenderTarget> frame;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int margin) {
    // Samples can be resolved only into a target of our own, and the passes know of no margin.
    if (_passes->windowEdges == Edges::Smoothed && margin == 0) return DrawFrame(Edges::Smoothed, Goal::Window);

    DrawFrame(_passes->windowEdges, Goal::Frame);
    if (margin > 0) {
        constexpr Color BarColor = Color::Rgb(0x1D2340);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearBufferfv(GL_COLOR, 0, &BarColor.r);
    }
    _passes->frame->CopyToWindow(margin);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::Capture() {
    DrawFrame(Edges::Multisampled, Goal::Frame);
    return _passes->frame->Read();
}

void Renderer::DrawFrame(Edges edges, Goal goal) {
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()), 1);
    Provide(_passes->frame, size, Kind::Flat);
    Provide(_passes->sceneTarget, size, edges == Edges::Smoothed ? Kind::QuickScene : Kind::Scene);

    _drawCalls = 0;
    _passes->widgets.Prepare();
    const Camera* camera = Camera::Main();
    _passes->list.Clear();
    const View view = camera ? camera->GetView() : View();
    SceneCollector(_passes->list, view).AddScenes();
    const bool showsScene = !_passes->widgets.HidesScene();
    if (showsScene) DrawScene(camera);
    if (showsScene && edges == Edges::Multisampled) _passes->sceneTarget->CopyTo(*_passes->frame);

    _passes->frame->Bind();
    if (goal == Goal::Window) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!showsScene) {
        _passes->scene.Clear();
    } else if (edges == Edges::Smoothed) {
        _passes->smoother.Draw(_passes->sceneTarget->Picture());
        ++_drawCalls;
    }
    _drawCalls += _passes->widgets.Draw();
    _drawCalls += _passes->scene.DrawOverlay(_passes->list);
}

void Renderer::DrawScene(const Camera* camera) {
    _passes->sceneTarget->Bind();
    _passes->scene.Clear();
    if (!camera) return;
    const Lighting& lighting = Lighting::Current();
    _drawCalls += _passes->scene.DrawSky(ToVec4(camera->backgroundColor), ToVec4(lighting.fogColor));
    _drawCalls += _passes->scene.DrawWorld(_passes->list, camera->GetView(), lighting);
}

}  // namespace Platform
