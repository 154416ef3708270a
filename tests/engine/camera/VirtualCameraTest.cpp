#include <gtest/gtest.h>

#include "engine/camera/CameraDirector.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

class VirtualCameraTest : public testing::Test {
protected:
    static Object& At(Vec3 position) {
        Object& object = Object::Create("point");
        object.SetPosition(position);
        return object;
    }

    World _world;
    Camera& _camera = At({}).AddComponent<Camera>();
    CameraDirector& _director = _camera.GetObject().AddComponent<CameraDirector>();
    VirtualCamera& _first = At({0, 20, 0}).AddComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, AHigherPriorityIsBlendedToAndACutIsNot) {
    auto& second = At({10, 20, 0}).AddComponent<VirtualCamera>();
    second.fieldOfView = 40;
    _world.Step();
    EXPECT_EQ(_camera.Position(), _first.Position());

    second.priority = 1;
    _world.Run(0.5f);
    EXPECT_NEAR(_camera.Position().x, 5, 0.3f);
    EXPECT_NEAR(_camera.fieldOfView, 50, 0.6f);

    _first.priority = 2;
    _world.Step();
    EXPECT_NEAR(_camera.Position().x, 5, 0.3f) << "a blend that interrupts another starts where that one was";

    second.priority = 3;
    _director.Cut(second);
    EXPECT_EQ(_camera.Position(), second.Position());
    _world.Step();
    EXPECT_EQ(_camera.Position(), second.Position());

    second.GetObject().Destroy();
    _world.Run(1.1f);
    EXPECT_EQ(_camera.Position(), _first.Position());
}

TEST_F(VirtualCameraTest, FollowsWithDampingAndComposesItsTarget) {
    Object& target = At({});
    _first.follow = _first.lookAt = &target;
    _first.followOffset = {0, 10, -10};
    _first.damping = 1;
    _first.composer.screenPosition = {0.4f, 0.7f};
    _world.Step();

    target.SetPosition({0, 0, 10});
    _world.Run(0.5f);
    EXPECT_NEAR(_camera.Position().z, -1, 0.1f);
    const Vec3 shown = _camera.WorldToViewportPoint(target.Position());
    EXPECT_NEAR(shown.x, 0.4f, 0.005f);
    EXPECT_NEAR(shown.y, 0.7f, 0.005f);
}

TEST_F(VirtualCameraTest, FramesItsGroupTightlyFromAnySide) {
    auto& group = At({}).AddComponent<TargetGroup>();
    const std::array members{&At({-9, 0, 3}), &At({6, 0, 25}), &At({8, 4, -2})};
    for (Object* member : members) group.Add(*member, 1, 0);
    group.Add(At({500, 0, 0}), 0);
    _first.framing = {.group = &group, .screenShare = {0.8f, 0.5f}, .maxDistance = 200};

    for (const float yaw : {0.0f, 70.0f, 200.0f}) {
        _first.GetObject().SetRotation(Euler({50, yaw, 0}));
        _world.Step();
        float fullest = 0;
        for (const Object* member : members) {
            const Vec2 offset = Vec2(_camera.WorldToViewportPoint(member->Position())) * 2.0f - 1.0f;
            fullest = std::max({fullest, std::abs(offset.x) / 0.8f, std::abs(offset.y) / 0.5f});
        }
        EXPECT_NEAR(fullest, 1, 0.01f) << yaw;
    }

    const Vec3 last = _camera.Position();
    for (Object* member : members) member->Destroy();
    _world.Run(0.1f);
    EXPECT_EQ(group.Count(), 1);
    EXPECT_LT(Distance(_camera.Position(), last), 1e-3f);
}

}  // namespace
}  // namespace Engine
