#include "platform/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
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

// Returns whether the target is new, and so holds no picture.
bool Provide(std::optional<Gl::RenderTarget>& target, glm::ivec2 size, Kind kind) {
    if (target && target->Size() == size && target->GetKind() == kind) return false;
    target.emplace(size, kind);
    return true;
}

// While a screen fades in or out over the whole field, the field behind it is that of the frame before for this many
// frames at the most, as long as the camera stays. Half a second covers every screen's fade.
constexpr int LongestKeptScene = 30;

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

    // The picture in `sceneTarget`: the frame that drew or kept it, the view it shows, and how often it was kept.
    int64_t sceneFrame = -1;
    glm::mat4 sceneViewProjection{};
    int sceneKept = 0;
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
    if (Provide(_passes->sceneTarget, size, edges == Edges::Smoothed ? Kind::QuickScene : Kind::Scene)) {
        _passes->sceneFrame = -1;
    }

    _drawCalls = 0;
    _passes->widgets.Prepare();
    const Camera* camera = Camera::Main();
    _passes->list.Clear();
    const View view = camera ? camera->GetView() : View();
    SceneCollector(_passes->list, view).AddScenes();
    const bool showsScene = !_passes->widgets.HidesScene();
    if (showsScene) DrawOrKeepScene(camera, view);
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

// A software rasteriser would otherwise draw the whole field and the whole screen in each frame of the fade.
void Renderer::DrawOrKeepScene(const Camera* camera, const View& view) {
    Passes& passes = *_passes;
    const int64_t frame = Time::Frame();
    const bool canKeep = camera && passes.widgets.VeilsScene() && passes.sceneFrame == frame - 1 &&
                         passes.sceneKept < LongestKeptScene && passes.sceneViewProjection == view.ViewProjection();
    passes.sceneKept = canKeep ? passes.sceneKept + 1 : 0;
    passes.sceneFrame = frame;
    passes.sceneViewProjection = view.ViewProjection();
    if (!canKeep) DrawScene(camera);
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
