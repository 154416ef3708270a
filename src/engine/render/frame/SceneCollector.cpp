/*
 * Walks object trees from the top down and flattens them into a draw list of meshes, poses and
 * quads. What an object hands down travels in a Context that is passed by value, so a change in
 * one branch doesn't reach its siblings. A model is posed before its children are visited, because
 * their sockets read its poses back from the list.
 */
#include "engine/render/frame/SceneCollector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Scenes.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Screen.h"
#include "engine/model/Model.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/Sketch.h"
#include "engine/render/particles/Trail.h"
#include "engine/ui/UIWidget.h"

namespace Engine {
namespace {

constexpr float PosedReach = 1.4f;  // how far beyond its rest pose an animated model may swing
constexpr float OverlayDepth = 100;

template <class T>
const T* Enabled(const Object& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

MeshLook LookOf(const Material& material) {
    return {.team = ToVec4(material.team),
            .tint = ToVec4(material.tint),
            .coat = ToVec4(material.coat),
            .glow = material.glow,
            .gloss = material.gloss,
            .mottle = material.mottle,
            .dissolves = material.dissolves,
            .litAtCorners = material.litAtCorners};
}

const Material& PlainMaterial() {
    return PerLaunch<Material>();
}

}  // namespace

// The ride comes last, since it takes world space at rest to world space as posed.
Mat4 SceneCollector::Context::ToWorld(const Object& object) const {
    return ride ? *ride * object.WorldMatrix() : object.WorldMatrix();
}

void SceneCollector::AddScenes() {
    for (const Object* root : Scenes::Roots()) {
        if (root->IsActive()) Add(*root);
    }
}

void SceneCollector::Add(const Model& model) {
    AddMesh(model.GetMesh(), Mat4(1)).look = LookOf(PlainMaterial());
}

void SceneCollector::Add(const Object& object, Context context) {
    // Must live as long as the walk below, because the children's contexts point to it.
    Mat4 ride;
    if (const auto* widget = object.GetComponent<UIWidget>()) context.opacity *= widget->Alpha();
    if (const auto* socket = Enabled<Socket>(object)) {
        if (FindRide(*socket, context, ride)) context.ride = &ride;
        // Cuts off the animator above even if no ride was found. The object's own animator is read
        // after this, so it still counts.
        context.animator = nullptr;
    }
    if (const auto* animator = object.GetComponent<Animator>()) context.animator = animator;
    if (const auto* renderer = Enabled<ModelRenderer>(object)) AddModel(*renderer, context);
    // With several masks enabled, the one visited last sets the height.
    if (const auto* mask = Enabled<DissolveMask>(object)) _list.dissolveHeight = mask->offset;
    AddQuads(object, context);

    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) Add(*child, context);
    }
}

// Finds the step from rest to the present pose. If the model rests at x = 5 and its part is posed
// at 7, the ride is a shift of 2, and a weapon at 6 is drawn at 8. The poses already hold the
// model's own ride, so this one replaces it. On false, the caller keeps the ride from above.
bool SceneCollector::FindRide(const Socket& socket, const Context& context, Mat4& ride) const {
    const int part = context.posed ? context.posed->model->FindPart(socket.part) : -1;
    if (part < 0) return false;
    const Mat4 atRest = context.posed->GetObject().WorldMatrix();
    // A model scaled to nothing has no inverse.
    if (glm::determinant(atRest) == 0) return false;
    ride = _list.poses[context.firstPose + part] * glm::inverse(atRest);
    return true;
}

void SceneCollector::AddModel(const ModelRenderer& renderer, Context& context) {
    // Done before the check for a model, so that a renderer with only a material still dresses
    // those below it.
    if (renderer.material || !context.dresser) context.dresser = &renderer;
    if (!renderer.model) return;
    const Model& model = *renderer.model;
    const ModelRenderer& dresser = *context.dresser;
    const Mat4 toWorld = context.ToWorld(renderer.GetObject());

    MeshInstance& instance = AddMesh(model.GetMesh(), toWorld);
    instance.look = LookOf(dresser.material ? *dresser.material : PlainMaterial());
    instance.look.tint *= ToVec4(renderer.tint);
    instance.look.flash = ToVec4(dresser.flash);
    if (dresser.highlight.a > 0) {
        instance.look.lit = ToVec4(dresser.highlight);
        instance.look.isOutlined = true;
    }
    // The tint is the material's times the renderer's by now, so either can make the model
    // see-through and take away its shadow.
    instance.castsShadow = renderer.castsShadow && instance.look.tint.a >= 1;

    const bool hasOwnAnimator = context.animator && &context.animator->GetObject() == &renderer.GetObject();
    // A model of one part ignores an animator further up and takes a single matrix; only an
    // animator on its own object poses it.
    instance.isPosed = hasOwnAnimator || (context.animator && model.PartCount() > 1);
    if (!instance.isPosed) return;
    instance.bounds.radius *= PosedReach;
    // AddMesh left one pose; this makes room for the rest, so 3 parts from index 10 give 13 poses.
    // It must come before the span, as growing can move the storage.
    _list.poses.resize(instance.firstPose + model.PartCount());
    const std::span poses = std::span(_list.poses).subspan(instance.firstPose);
    context.animator->Pose(model, poses);
    for (Mat4& pose : poses) pose = toWorld * pose;
    context.posed = &renderer;
    context.firstPose = instance.firstPose;
}

// The reference it returns holds only until the next mesh is added. The largest axis scale widens
// the sphere: a half diagonal of 3 at scales 1, 1 and 2 gives radius 6.
MeshInstance& SceneCollector::AddMesh(const Mesh& mesh, const Mat4& toWorld) {
    const float scale = std::sqrt(std::max({SqrLength(toWorld[0]), SqrLength(toWorld[1]), SqrLength(toWorld[2])}));
    const BoundingSphere bounds{toWorld * Vec4((mesh.min + mesh.max) / 2.f, 1),
                                Distance(mesh.min, mesh.max) / 2 * scale};
    _list.meshes.push_back({.mesh = &mesh, .bounds = bounds, .firstPose = int(_list.poses.size())});
    _list.poses.push_back(toWorld);
    return _list.meshes.back();
}

void SceneCollector::AddQuads(const Object& object, const Context& context) {
    Sketch sketch(_list.quads, _view);
    if (const auto* line = Enabled<LineRenderer>(object)) line->Draw(sketch);
    if (const auto* trail = Enabled<Trail>(object)) trail->Draw(sketch);

    const auto* particles = Enabled<ParticleSystem>(object);
    if (!particles || !particles->IsPlaying()) return;
    if (object.GetLayer() == Layer::UI) {
        // Needs a name, because the sketch keeps a reference to it.
        const View view = OverlayView();
        Sketch overlay(_list.overlayQuads, view, context.opacity);
        particles->Draw(overlay, object.WorldMatrix());
    } else {
        particles->Draw(sketch, context.ToWorld(object));
    }
}

View OverlayView() {
    // A screen of 1600 by 800 gives 2, so x runs from -2 to 2 while y runs from -1 to 1.
    const float aspect = Screen::Size().x / Screen::Size().y;
    return {Mat4(1), glm::ortho(-aspect, aspect, -1.f, 1.f, -OverlayDepth, OverlayDepth)};
}

std::vector<Vec3> MeshCorners(const DrawList& list) {
    std::vector<Vec3> corners;
    for (const MeshInstance& instance : list.meshes) {
        for (const Vertex& vertex : instance.mesh->vertices) {
            // An unposed mesh has one pose only, so its part numbers must not be used as offsets.
            const Mat4& pose = list.poses[instance.firstPose + (instance.isPosed ? vertex.part : 0)];
            corners.emplace_back(pose * Vec4(vertex.position, 1));
        }
    }
    return corners;
}

}  // namespace Engine
