/*
 * Sorts a draw list into shadow casters and visible meshes, draws the casters into the shadow map
 * from the sun's side, and then the visible ones into the target that was bound, reading that map.
 * Both halves look matrices up in one pose texture and pick a shader variant by its string of
 * defines. The triangle count of the visible batches decides whether large batches switch to
 * simpler meshes.
 */
#include "platform/render/scene/MeshPass.h"

#include <fmt/format.h>

#include "engine/model/Mesh.h"
#include "engine/render/Lighting.h"
#include "engine/render/frame/Sketch.h"
#include "platform/render/scene/MeshShaders.h"

namespace Platform {
namespace {

using Engine::DrawList;
using Engine::Lighting;
using Engine::MeshInstance;
using Engine::View;

constexpr int PoseUnit = 1;
constexpr int ShadowUnit = 2;
constexpr float TrianglesPerPixel = 0.3f;  // the budget; a smaller picture hides more of what is simplified away
constexpr float BackInBudget = 0.8f;       // of the budget, so that a crowd does not flicker between its forms
constexpr int SoftShadowsHeight = 1000;    // pixels; in a smaller picture the shadow map's grain does not show
constexpr int SmallestCrowd = 20;
constexpr float LargeTrianglePixels = 24;  // a mesh's share of the screen, as a square, over its triangles
constexpr float LargeMeshPixels = 200;
constexpr glm::vec3 GroundBounce(1.0f, 0.86f, 0.72f);  // the light from below, as a share of the light from above

glm::vec3 Rgb(Engine::Color color) {
    return Engine::ToVec4(color);
}

/// The plane whose distance from a point is the share of fog there.
glm::vec4 FogPlane(const View& view, const Lighting& lighting) {
    // A zero plane makes the shader's fog share 0 everywhere. Otherwise, with fog from 40 to 90,
    // the plane yields 0 at 40 units ahead of the eye, 0.5 at 65 and 1 at 90; the shader clamps
    // the rest.
    if (!lighting.fog) return {};
    const float start = glm::dot(view.Position(), view.Forward()) + lighting.fogStartDistance;
    return glm::vec4(view.Forward(), -start) / std::max(lighting.fogEndDistance - lighting.fogStartDistance, 0.01f);
}

bool IsInSight(const MeshInstance& instance, const DrawList& list, const View& view) {
    if (instance.isPosed) return view.Sees(instance.bounds);
    return view.Sees(list.poses[instance.firstPose], instance.mesh->min, instance.mesh->max);
}

/// Small triangles look as good lit at their corners, and a software rasteriser draws them twice as fast so.
bool HasLargeTriangles(const MeshInstance& instance, const View& view, float screenHeight) {
    const float pixels = view.ScreenShare(instance.bounds) * screenHeight;
    // A mesh of 300 triangles passes above about 85 pixels, as 85 * 85 is just over 24 * 300.
    return pixels > LargeMeshPixels || pixels * pixels > LargeTrianglePixels * float(instance.mesh->indices.size()) / 3;
}

std::string Define(std::string_view name, bool isOn) {
    return isOn ? fmt::format("#define {}\n", name) : "";
}

// Transparency and mirroring add no define: they change only GL state, so such batches can share
// programs with others.
std::string DefinesOf(MeshBatch::Style style) {
    return Define("PER_VERTEX", !style.isLitPerPixel) + Define("SOFT", style.hasSoftShadows) +
           Define("MOTTLE", style.isMottled) + Define("GLOSS", style.isGlossy) + Define("DISSOLVE", style.dissolves) +
           Define("OUTLINE", style.isOutline);
}

}  // namespace

int MeshPass::Draw(const DrawList& list, const View& view, const Lighting& lighting) {
    // Select tests casters against the sun's view, so the map is fitted first.
    _shadowMap.Fit(view, lighting.sunDirection, lighting.shadowDistance);
    Select(list, view);
    _poses.Upload(list.poses);

    glEnable(GL_CULL_FACE);
    DrawShadows(list);
    DrawColors(list, view, lighting);
    glDisable(GL_CULL_FACE);
    return static_cast<int>(_casters.All().size() + _visible.All().size());
}

void MeshPass::Select(const DrawList& list, const View& view) {
    glm::ivec4 viewport;
    // Read before DrawShadows changes the target, so this is the size of the caller's picture.
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    std::vector<MeshBatches::Entry> visible;
    std::vector<MeshBatches::Entry> casters;
    for (const MeshInstance& instance : list.meshes) {
        MeshBatch::Style style{.dissolves = instance.look.dissolves,
                               .isMirrored = glm::determinant(glm::mat3(list.poses[instance.firstPose])) < 0};
        // Tested before the camera's view, since a mesh off the screen can still throw a shadow
        // onto it.
        if (instance.castsShadow && IsInSight(instance, list, _shadowMap.SunView()))
            casters.push_back({&instance, style});
        if (!IsInSight(instance, list, view)) continue;
        if (instance.look.isOutlined) {
            visible.push_back({&instance, {.isMirrored = style.isMirrored, .isOutline = true}});
        }
        style.isTransparent = instance.look.tint.a < 1;
        style.isMottled = instance.look.mottle > 0;
        // The shader has one `finish` value for mottle or gloss, so mottle wins. Transparent
        // meshes take the gloss path even at gloss 0, because it raises alpha towards the rim.
        style.isGlossy = !style.isMottled && (instance.look.gloss > 0 || style.isTransparent);
        style.isLitPerPixel = !instance.look.litAtCorners && HasLargeTriangles(instance, view, float(viewport.w));
        style.hasSoftShadows = style.isLitPerPixel && viewport.w > SoftShadowsHeight;
        visible.push_back({&instance, style});
    }
    _visible.Build(visible);
    _casters.Build(casters);
    // At 1920 by 1080 the budget is 622,080 triangles; once over, the count has to fall to 497,664
    // to get back. It is taken from the full meshes, so simplifying a crowd does not itself change
    // the answer.
    const float budget = TrianglesPerPixel * float(viewport.z * viewport.w) * (_isOverBudget ? BackInBudget : 1);
    _isOverBudget = float(_visible.TriangleCount()) > budget;
}

void MeshPass::DrawShadows(const DrawList& list) {
    // Hands the caller's framebuffer and viewport back before DrawColors runs.
    const Gl::SavedTarget saved;
    _shadowMap.Begin();
    glDisable(GL_BLEND);
    glCullFace(GL_FRONT);  // far sides cast the shadows, so that lit sides cannot shade themselves
    for (const MeshBatch& batch : _casters.All()) {
        Use(Define("SHADOW", true) + Define("DISSOLVE", batch.style.dissolves), list, _shadowMap.SunView());
        _casters.Draw(batch, _meshes.Get(*batch.mesh, IsCrowd(batch) ? Detail::Rough : Detail::Reduced));
    }
    glCullFace(GL_BACK);
}

void MeshPass::DrawColors(const DrawList& list, const View& view, const Lighting& lighting) {
    _shadowMap.Bind(ShadowUnit);
    std::optional<MeshBatch::Style> style;
    for (const MeshBatch& batch : _visible.All()) {
        // Batches arrive sorted by style, so each style is set up once. The empty optional differs
        // from any style, which forces the setup for the first batch.
        if (batch.style != style) {
            style = batch.style;
            SetLights(Use(DefinesOf(*style), list, view), view, lighting);
            (style->isTransparent ? glEnable : glDisable)(GL_BLEND);
            (style->dissolves ? glDisable : glEnable)(GL_CULL_FACE);  // the inside shows as the face of the cut
            glDepthMask(!style->isTransparent);
        }
        _visible.Draw(batch, _meshes.Get(*batch.mesh, IsCrowd(batch) ? Detail::Reduced : Detail::Full));
    }
    // A mask left off by a transparent batch would also stop later clears of the depth buffer.
    glDepthMask(GL_TRUE);
}

void MeshPass::SetLights(const Gl::Program& program, const View& view, const Lighting& lighting) const {
    const glm::vec3 skyLight = Rgb(lighting.ambientLight);
    program.Set("eye", view.Position());
    program.Set("toSun", -glm::normalize(lighting.sunDirection));
    program.Set("sunColor", Rgb(lighting.sunColor));
    program.Set("skyLight", skyLight);
    program.Set("groundLight", skyLight * GroundBounce);
    program.Set("shadowColor", Rgb(lighting.shadowColor));
    program.Set("fogColor", Rgb(lighting.fogColor));
    program.Set("fogPlane", FogPlane(view, lighting));
    program.Set("shadowMap", ShadowUnit);
    program.Set("worldToShadow", _shadowMap.WorldToMap());
    program.Set("shadowTexel", 1.f / ShadowMap::Resolution);
}

const Gl::Program& MeshPass::Use(const std::string& defines, const DrawList& list, const View& view) {
    // A variant is built when it is first needed and then kept. `PosesPerRow` goes in as a define
    // so that the shader's lookup agrees with PoseTexture's layout.
    if (!_programs.contains(defines)) {
        const std::string prelude =
            fmt::format("#define POSES_PER_ROW {}\n{}{}", PoseTexture::PosesPerRow, defines, MeshShaders::Shared);
        _programs.try_emplace(defines, MeshShaders::Vertex, MeshShaders::Fragment, prelude);
    }

    const Gl::Program& program = _programs.at(defines);
    program.Use();
    _poses.Bind(PoseUnit);
    program.Set("poses", PoseUnit);
    program.Set("viewProjection", view.ViewProjection());
    program.Set("dissolveHeight", list.dissolveHeight);
    return program;
}

bool MeshPass::IsCrowd(const MeshBatch& batch) const {
    return _isOverBudget && batch.count >= SmallestCrowd;
}

}  // namespace Platform
