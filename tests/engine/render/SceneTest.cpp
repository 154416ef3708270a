/*
 * Checks what the scene hands to the renderer, without drawing it. Tests build objects, from
 * assets through Create or by hand, advance the world, and let Collect gather a fresh DrawList
 * whose meshes, poses and quads they inspect. Other tests cover the camera's conversions between
 * screen and world, and the simplifying of meshes.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/SceneCollector.h"
#include "engine/render/frame/Simplify.h"
#include "engine/render/particles/Trail.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

class SceneTest : public WorldTest {
protected:
    SceneTest() : WorldTest("render") {}

    static Object& Create(std::string_view path) { return Instantiate(*Resources::Load(path)); }

    static DrawList Collect() {
        DrawList list;
        SceneCollector(list, {}).AddScenes();
        return list;
    }
};

TEST_F(SceneTest, RaysPointsAndThePictureAgreeOnEveryShapeOfScreen) {
    Object& object = Object::Create("camera");
    object.SetPosition({3, 20, -14});
    object.SetRotation(Euler({50, 10, 0}));
    const Camera& camera = object.AddComponent<Camera>();

    // One camera serves all sizes, so its projection must follow the current screen. The share
    // 0.75 of the width is 2 * 0.75 - 1 = 0.5 in clip space, and 0.25 of the height is -0.5.
    for (glm::ivec2 size : {glm::ivec2(828, 1792), {768, 1024}, {360, 840}}) {
        Screen::SetSize(size.x, size.y);
        const Vec3 point = camera.ScreenPointToRay(Vec2(size) * Vec2(0.75f, 0.25f)).At(30);
        EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(point)), {0.75f, 0.25f}), 1e-4f);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w, {0.5f, -0.5f}), 1e-4f);
    }
}

TEST_F(SceneTest, ANarrowScreenKeepsTheSidesInSight) {
    const Camera& camera = Object::Create("camera").AddComponent<Camera>();
    const float usual = camera.WorldToViewportPoint({2, 0, 10}).x;
    Screen::SetSize(360, 840);
    // The point keeps its share of the width on the narrower screen; a view with a fixed height
    // would push it outwards.
    EXPECT_NEAR(camera.WorldToViewportPoint({2, 0, 10}).x, usual, 1e-5f);
}

TEST_F(SceneTest, TheMainCameraIsTheLatestThatIsOn) {
    Camera& first = Object::Create("first").AddComponent<Camera>();
    Camera& second = Object::Create("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
    second.GetObject().Destroy();
    // The step lets the destruction take effect before the main camera is asked for again.
    world.Step();
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(SceneTest, AnItemRidesOnItsSocketInThePictureAloneAndLooksLikeItsBearer) {
    Object& carrier = Create("Test/Carrier");
    carrier.SetLocalScale(2);
    carrier.SetPosition({10, 0, 0});
    carrier.GetComponent<ModelRenderer>()->flash = Color::White();
    world.Run(1);

    const DrawList list = Collect();
    ASSERT_EQ(list.meshes.size(), 2u);
    const MeshInstance& item = list.meshes[1];
    // Column 3 of a pose is its translation. The drawn item is 6 higher than the object's own
    // position, which the last check finds still at y 0: the socket moves the picture and not the
    // object.
    EXPECT_LT(Distance(list.poses[item.firstPose][3], {12, 6, 0}), 1e-4f);
    EXPECT_FALSE(item.isPosed);
    // The item has no look set here; its team colour and white flash come from its bearer.
    EXPECT_EQ(item.look.team.r, 1);
    EXPECT_EQ(item.look.flash, Vec4(1));
    EXPECT_EQ(carrier.Find("hand/item")->Position(), Vec3(12, 0, 0));
}

TEST_F(SceneTest, AOneShotEffectShowsAfterItsDelayAndThenRemovesItself) {
    // A copy of the stream, taken before the effect exists. If both give the same next number at
    // the end, the effect has drawn none from the stream that the rules use.
    RandomStream rules = Random::Rules();
    const Ref<Object> effect = &Create("Test/Burst");
    world.Run(0.4f);
    EXPECT_EQ(Collect().quads.size(), 0u);
    world.Run(1);
    EXPECT_EQ(Collect().quads.size(), 5u);
    world.Run(0.2f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Rules().Next(), rules.Next());
}

TEST_F(SceneTest, AStoppedStreamDiesAwayAndCanBePlayedAgain) {
    ParticleSystem& stream = *Create("Test/Stream").GetComponent<ParticleSystem>();
    world.Run(5.05f);
    // Play on a running stream must not restart it, or the ten particles alive would be lost.
    stream.Play();
    EXPECT_EQ(Collect().quads.size(), 10u);
    stream.Stop();
    // Half of the particles are gone after half a second, and the rest within the next 0.6; only
    // then is the stream expected to have ended.
    world.Run(0.5f);
    EXPECT_EQ(Collect().quads.size(), 5u);
    world.Run(0.6f);
    EXPECT_FALSE(stream.IsPlaying());
    stream.Play();
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(SceneTest, ATrailLeavesItsParticlesWhereTheyWereBorn) {
    Object& object = Create("Test/Stream");
    object.AddComponent<Trail>().width = 0;
    // The object moves one unit a frame, so a particle's x tells the frame of its birth. Births
    // are 6 frames apart, which puts particle i near 6 * i + 6.
    for (int frame = 1; frame <= 57; ++frame) {
        object.SetPosition({frame, 0, 0});
        world.Step();
    }
    const DrawList list = Collect();
    ASSERT_EQ(list.quads.size(), 9u) << "the first was due before the object moved";
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR((list.quads[i].corners[0].x + list.quads[i].corners[2].x) / 2, i * 6 + 6, 1);

    // The object now stands still, and the stream must run dry. Without the trail, the same stream
    // keeps ten particles alive.
    world.Run(1.2f);
    EXPECT_TRUE(Collect().quads.empty()) << "a shot that has landed stops smoking";
}

TEST_F(SceneTest, SimplifyingKeepsTheShapeWithFewerTriangles) {
    const Mesh& full = Resources::Load<Model>("Models/Units/Soldier")->GetMesh();
    const Mesh simple = Simplify(full, 0.3f);
    EXPECT_LT(simple.indices.size(), full.indices.size() * 2 / 3);
    const auto height = [](const Vertex& vertex) { return vertex.position.y; };
    // Losing triangles must not lower the model: its highest vertex may shift by no more than the
    // tolerance of 0.3.
    EXPECT_NEAR(height(std::ranges::max(simple.vertices, {}, height)), full.max.y, 0.3f);
}

}  // namespace
}  // namespace Engine
