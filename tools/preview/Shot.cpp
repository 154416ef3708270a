/*
 * Sets up a scene that shows one model, template or picture. The subject is built under a holder
 * that is switched off, stripped of the game's components, dressed and multiplied, and only then
 * switched on and run for the shot's time. The camera is aimed last, so that it frames the subject
 * as it stands at that moment. Pictures take a shorter way, through a sprite of the stage scene.
 */
#include "Shot.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/SceneCollector.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.f / 60;
constexpr float CopySpacing = 2;
constexpr float EffectSpan = 11;
constexpr float SpanMargin = 0.95f;

/// The game's components need the running game, so only the engine's are kept.
bool IsEngines(const Component& component) {
    // Relies on the type names of GCC and Clang, where a class in a namespace starts with N, then
    // the length and name of the outermost namespace: Engine::Camera is N6Engine6CameraE.
    return std::string_view(component.GetType().nativeType->name()).starts_with("N6Engine");
}

/// A copy of the model or template under `parent`, which is switched off.
Object* Create(const std::string& path, Object& parent) {
    Referable* asset = Resources::LoadAny(path);
    if (auto* model = dynamic_cast<Model*>(asset)) {
        Object& object = Object::Create(path, &parent);
        object.AddComponent<ModelRenderer>().model = model;
        return &object;
    }
    const auto* original = dynamic_cast<Object*>(asset);
    if (!original) {
        Log::Error("{}: no such model or template", path);
        return nullptr;
    }
    Object& copy = Instantiate(*original, &parent);
    copy.SetActive(true);
    // Parts that are switched off are searched too, or the game's components on them would stay.
    for (Component* component : copy.GetComponentsInChildren<Component>(Include::Inactive)) {
        if (!IsEngines(*component)) component->DestroyComponent();
    }
    return &copy;
}

void Dress(Object& subject, const std::string& path) {
    auto* material = Resources::Load<Material>(path);
    if (!material) Log::Error("{}: no such material", path);
    for (ModelRenderer* renderer : subject.GetComponentsInChildren<ModelRenderer>()) renderer->material = material;
}

/// Lays copies out in a square that has the subject at a corner.
void Multiply(Object& subject, int copies) {
    // With 5 copies there are 3 columns: the subject keeps the corner, and the others go to x, z
    // of (2, 0), (4, 0), (0, 2) and (2, 2). A count of 1 or less adds none.
    const int columns = CeilToInt(std::sqrt(float(copies)));
    for (int i = 1; i < copies; ++i) {
        Instantiate(subject, subject.Parent()).SetPosition(Vec3(i % columns, 0, i / columns) * CopySpacing);
    }
}

void Run(const Shot& shot, Object& holder, World& world) {
    for (ParticleSystem* particles : holder.GetComponentsInChildren<ParticleSystem>()) particles->Play();
    if (!shot.clip.empty()) {
        for (Animator* animator : holder.GetComponentsInChildren<Animator>()) animator->Play(shot.clip, 0);
    }
    // Whole frames of a fixed length: 0.5 seconds make 30 steps, and a time of 0 makes none.
    for (int frame = RoundToInt(shot.time / FrameSeconds); frame > 0; --frame) {
        if (shot.speed != 0) holder.SetPosition(holder.Position() + Axis::Forward * shot.speed * FrameSeconds);
        world.Step(FrameSeconds);
    }
}

/// Points the camera at the subject's meshes, and puts the floor under them.
void Frame(const Shot& shot, const Object& holder, Object& stage) {
    DrawList list;
    SceneCollector(list, {}).Add(holder);
    const std::vector<Vec3> corners = MeshCorners(list);
    Vec3 low = corners.empty() ? holder.Position() : corners.front();
    Vec3 high = corners.empty() ? low + Axis::Up * 3.f : low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }

    // A span given by the shot wins. Otherwise a box of 3 by 4 by 0 has a diagonal of 5 and gives
    // 4.75, and a subject without meshes gets the fixed span.
    const float span = shot.span.value_or(corners.empty() ? EffectSpan : Distance(low, high) * SpanMargin);
    Camera& camera = *Camera::Main();
    // On a screen taller than wide the camera moves back in proportion, so that the span fits the
    // width: 1000 by 2000 pixels double the distance.
    const float widening = std::max(1.f, Screen::Size().y / Screen::Size().x);
    // Half the span over the tangent of half the angle of view: a span of 4 at 90 degrees gives 2.
    const float distance = span * widening / 2 / std::tan(glm::radians(camera.fieldOfView) / 2);
    // At yaw 0 the camera is turned half round, and so looks at the front of a subject that faces
    // along Forward.
    const Quat heading = Euler({shot.pitch, 180 - shot.yaw, 0});
    camera.GetObject().SetRotation(heading);
    camera.GetObject().SetPosition((low + high) / 2.f - heading * Axis::Forward * distance);
    // The planes scale with the distance, so tiny and huge subjects get the same ratio of depth, 1
    // to 100.
    camera.nearClip = distance / 10;
    camera.farClip = distance * 10;
    Lighting::Current().shadowDistance = distance * 1.5f;
    // Turns the direction of a fresh Lighting, not the current one, so the turns of successive
    // shots do not add up. The sun keeps its place relative to the camera's yaw.
    Lighting::Current().sunDirection = AngleAxis(180 - shot.yaw, Axis::Up) * Lighting().sunDirection;
    // The floor sinks with a subject that reaches below 0, but does not rise to one that hovers.
    // The small gap keeps it from coinciding with a flat underside.
    stage.Find("floor")->SetPosition({holder.Position().x, std::min(low.y, 0.f) - 0.01f, holder.Position().z});
}

bool IsForScreen(const std::string& path) {
    const Object* original = Resources::Load(path);
    return original && (original->GetLayer() == Layer::UI || original->GetComponent<UIWidget>());
}

void ShowPicture(const Shot& shot, Object& stage, World& world) {
    stage.Find("floor")->SetActive(false);
    UISprite& sprite = *stage.Find("ui/picture")->GetComponent<UISprite>();
    sprite.picture = shot.path;
    sprite.pictureYaw = shot.yaw;
    sprite.GetObject().SetActive(true);
    world.Step(FrameSeconds);
}

}  // namespace

void Stage(const Shot& shot, World& world) {
    Object* stage = Scenes::Load("Preview/Stage");
    if (!stage) return;
    // Remembered so that a camera brought in by the subject can be noticed below.
    const Camera* stageCamera = Camera::Main();
    stage->GetComponentInChildren<UILabel>()->SetText(shot.caption);
    if (shot.isPicture) return ShowPicture(shot, *stage, world);

    const bool isScreen = IsForScreen(shot.path);
    Object& holder = Object::Create("subject", isScreen ? stage->Find("ui/screen") : nullptr);
    holder.SetActive(false);
    Object* subject = Create(shot.path, holder);
    if (!subject) return;
    world.Step(FrameSeconds);  // the game's components go at the end of a frame

    if (!shot.material.empty()) Dress(*subject, shot.material);
    // Comes after Dress, so that the copies carry the material, and before the holder is raised,
    // which then takes them along.
    Multiply(*subject, shot.copies);
    if (shot.speed != 0) holder.SetPosition(Axis::Up * 1.5f);
    holder.SetActive(true);
    Run(shot, holder, world);

    // A subject with a main camera of its own, or one made for the screen, is shown as it is,
    // without the floor.
    if (Camera::Main() == stageCamera && !isScreen) {
        Frame(shot, holder, *stage);
    } else {
        stage->Find("floor")->SetActive(false);
    }
}

}  // namespace Preview
