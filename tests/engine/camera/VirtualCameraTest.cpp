/*
 * Checks where the director puts the real camera for the virtual cameras in the world: blends and
 * cuts between them, following with damping, and framing a group of targets. A test sets up
 * priorities, targets or framing, steps the world and reads the camera's position or projects
 * points back to the screen. The framing tests use `Fullness` and `BodyFullness`, which turn a
 * projected point or body into one number, with 1 on the frame's edge. They repeat this on several
 * screen shapes, since width and height limit the view differently.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraDirector.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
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

    // The world comes first because the members after it create objects in it. The director sits
    // on the object of the camera it moves.
    World _world;
    Camera& _camera = At({}).AddComponent<Camera>();
    CameraDirector& _director = _camera.GetObject().AddComponent<CameraDirector>();
    VirtualCamera& _first = At({0, 20, 0}).AddComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, AHigherPriorityIsBlendedToAndACutIsNot) {
    auto& second = At({10, 20, 0}).AddComponent<VirtualCamera>();
    second.fieldOfView = 40;
    // With equal priorities the camera that was there first keeps the view.
    _world.Step();
    EXPECT_EQ(_camera.Position(), _first.Position());

    second.priority = 1;
    // Halfway through a blend of one second: x is midway from 0 to 10, and the field of view of 50
    // is midway between 40 and the first camera's 60.
    _world.Run(0.5f);
    EXPECT_NEAR(_camera.Position().x, 5, 0.3f);
    EXPECT_NEAR(_camera.fieldOfView, 50, 0.6f);

    _first.priority = 2;
    _world.Step();
    EXPECT_NEAR(_camera.Position().x, 5, 0.3f) << "a blend that interrupts another starts where that one was";

    // Raised before the cut, so that the next step does not blend back to the first camera, whose
    // priority is 2.
    second.priority = 3;
    _director.Cut(second);
    // Read without a step in between: a cut moves the camera at once.
    EXPECT_EQ(_camera.Position(), second.Position());
    _world.Step();
    EXPECT_EQ(_camera.Position(), second.Position());

    second.GetObject().Destroy();
    // When the camera in use is destroyed the view goes back to the one left, and 1.1 seconds
    // outlast the blend.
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
    // The target's move takes the camera's goal from z = -10 to 0. After half a second a tenth of
    // the way is left, which fits an approach that leaves a hundredth after the damping time of
    // one second.
    EXPECT_NEAR(_camera.Position().z, -1, 0.1f);
    // The position lags but the aim does not: the target already sits at its place on the screen.
    const Vec3 shown = _camera.WorldToViewportPoint(target.Position());
    EXPECT_NEAR(shown.x, 0.4f, 0.005f);
    EXPECT_NEAR(shown.y, 0.7f, 0.005f);
}

/// Portrait phones from the usual to the narrowest, and a tablet.
constexpr std::array<glm::ivec2, 3> ScreenSizes{{{828, 1792}, {720, 1680}, {768, 1024}}};

/// How far a point is from the middle of a frame that takes `share` of the screen about `position`: 1 on its edge.
float Fullness(const Camera& camera, Vec3 point, Vec2 share, Vec2 position) {
    const Vec2 offset = Vec2(camera.WorldToViewportPoint(point)) - position;
    // The share is a full width or height, so half of it reaches the edge: with a share of 0.8 an
    // offset of 0.4 gives 1. The worse of the two axes counts.
    return std::max(std::abs(offset.x) / share.x, std::abs(offset.y) / share.y) * 2;
}

TEST_F(VirtualCameraTest, FramesItsGroupTightlyFromAnySideOnEveryScreen) {
    auto& group = At({}).AddComponent<TargetGroup>();
    const std::array members{&At({-9, 0, 3}), &At({6, 0, 25}), &At({8, 4, -2})};
    for (Object* member : members) group.Add(*member, 1, 0);
    // A member without weight, far off to the side, must not widen the view. It also remains after
    // the others are destroyed, so the group is not empty but has nothing to frame.
    group.Add(At({500, 0, 0}), 0);
    const Vec2 share(0.8f, 0.5f), position(0.5f, 0.37f);
    _first.framing = {.group = &group, .screenShare = share, .screenPosition = position, .maxDistance = 200};

    for (const glm::ivec2& size : ScreenSizes) {
        Screen::SetSize(size.x, size.y);
        for (const float yaw : {0.0f, 70.0f, 200.0f}) {
            // The rotation is set from outside and the framing finds the position that goes with
            // it.
            _first.GetObject().SetRotation(Euler({50, yaw, 0}));
            _world.Step();
            float fullest = 0;
            for (const Object* member : members) {
                fullest = std::max(fullest, Fullness(_camera, member->Position(), share, position));
            }
            // Tight both ways: above 1 a member would stick out of the frame, below it the camera
            // would stand farther back than needed.
            EXPECT_NEAR(fullest, 1, 0.01f) << size.x << "x" << size.y << " at " << yaw;
        }
    }

    const Vec3 last = _camera.Position();
    for (Object* member : members) member->Destroy();
    _world.Run(0.1f);
    EXPECT_EQ(group.Count(), 1);
    // With no weighted member left the camera stays put and does not jump to the origin or to the
    // member without weight.
    EXPECT_LT(Distance(_camera.Position(), last), 1e-3f);
}

/// A unit's body as the battle gives it: a capsule standing on the object's position.
CapsuleCollider& AddBody(Object& object, float radius, float height) {
    auto& collider = object.AddComponent<CapsuleCollider>();
    // The centre is half the height up, which puts the capsule's lower end on the object's
    // position.
    collider.center = {0, height / 2, 0};
    collider.radius = radius;
    collider.height = height;
    return collider;
}

/// The most that any point of the body's outline fills of the frame: round each end of its axis, every way.
float BodyFullness(const Camera& camera, const CapsuleCollider& body, Vec2 share, Vec2 position) {
    float fullest = 0;
    // These are the centres of the two round ends: 1.1 and 1.7 for a radius of 1.1 and a height of
    // 2.8. One radius up from the higher one gives the top at 2.8.
    for (const float up : {body.radius, body.height - body.radius}) {
        for (const Vec3& way : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
            const Vec3 point = body.Position() + Axis::Up * up + way * body.radius;
            fullest = std::max(fullest, Fullness(camera, point, share, position));
        }
    }
    return fullest;
}

TEST_F(VirtualCameraTest, KeepsTheWholeBodyOfEachMemberInView) {
    // A melee seen as the battle sees it: big bodies on both flanks, a small one near and one far.
    auto& group = At({}).AddComponent<TargetGroup>();
    const std::array bodies{&AddBody(At({-6, 0, 4}), 1.1f, 2.8f), &AddBody(At({5, 0, 7}), 1.1f, 2.8f),
                            &AddBody(At({0, 0, -1}), 0.7f, 2.3f), &AddBody(At({1, 0, 12}), 0.7f, 2.3f)};
    // No radius is given here, unlike the 0 for the points above, and still the whole body has to
    // fit and not just the position at its foot.
    for (CapsuleCollider* body : bodies) group.Add(body->GetObject());
    const Vec2 share(0.9f, 0.55f), position(0.5f, 0.37f);
    _first.framing = {.group = &group, .screenShare = share, .screenPosition = position, .maxDistance = 200};
    _first.GetObject().SetRotation(Euler({42, 0, 0}));

    for (const glm::ivec2& size : ScreenSizes) {
        Screen::SetSize(size.x, size.y);
        _world.Step();
        for (const CapsuleCollider* body : bodies) {
            EXPECT_LE(BodyFullness(_camera, *body, share, position), 1.0f) << size.x << "x" << size.y;
        }
    }
}

TEST_F(VirtualCameraTest, ADampedCameraLagsBehindItsGroupButNeverLetsAMemberOut) {
    auto& group = At({}).AddComponent<TargetGroup>();
    CapsuleCollider& left = AddBody(At({-3, 0, 4}), 1.1f, 2.8f);
    CapsuleCollider& right = AddBody(At({3, 0, 4}), 1.1f, 2.8f);
    for (CapsuleCollider* body : {&left, &right}) group.Add(body->GetObject());
    _first.framing = {.group = &group, .screenShare = {0.9f, 0.55f}, .screenPosition = {0.5f, 0.37f}};
    _first.GetObject().SetRotation(Euler({42, 0, 0}));
    _first.damping = 2;
    // Puts the camera in its place at once, so that the lag measured below comes from the fight
    // and not from the way there.
    _director.Cut(_first);

    // The bodies are not put back between screens. In 60 frames the left one moves 3 units and the
    // right one 12, so the gap grows from 6 to 21, then to 36 and 51.
    for (const glm::ivec2& size : ScreenSizes) {
        Screen::SetSize(size.x, size.y);
        float fullest = 0;
        // The fight breaks out sideways: one flank runs off and the other gives way.
        for (int frame = 0; frame < 60; ++frame) {
            left.GetObject().SetPosition(left.Position() - Axis::Right * 0.05f);
            // Faster than the other side, so the middle of the group moves as well as its width,
            // and the damped camera has to both shift and step back.
            right.GetObject().SetPosition(right.Position() + Axis::Right * 0.2f);
            _world.Step();
            for (const CapsuleCollider* body : {&left, &right}) {
                // Measured against the outer limit about the middle of the screen, not against the
                // share the camera aims for: lag may carry a body out of the share, but not past
                // the limit.
                fullest = std::max(fullest, BodyFullness(_camera, *body, _first.framing.screenLimit, Vec2(0.5f)));
            }
        }
        EXPECT_LE(fullest, 1.001f) << size.x << "x" << size.y;
        EXPECT_GT(fullest, 0.95f) << "it lags, and is pushed only at the limit";
    }
}

TEST_F(VirtualCameraTest, AFollowingCameraStaysWhereItFollowsUntilItsGroupWouldLeaveALimitOffTheMiddle) {
    Object& target = At({});
    auto& group = At({}).AddComponent<TargetGroup>();
    CapsuleCollider& near = AddBody(At({-1, 0, 2}), 0.7f, 2.3f);
    CapsuleCollider& far = AddBody(At({1, 0, 5}), 0.7f, 2.3f);
    for (CapsuleCollider* body : {&near, &far}) group.Add(body->GetObject());
    const Vec2 limit(0.5f, 0.4f), middle(0.5f, 0.62f);  // a band above a hand, between two side panels
    _first.follow = &target;
    _first.followOffset = {0, 20, -20};
    _first.framing = {.group = &group, .screenLimit = limit, .limitPosition = middle};
    _first.GetObject().SetRotation(Euler({45, 0, 0}));

    for (const glm::ivec2& size : ScreenSizes) {
        Screen::SetSize(size.x, size.y);
        // Brings the group back inside the limit, since the pass for the previous screen moved
        // this body out.
        near.GetObject().SetPosition({-1, 0, 2});
        _world.Step();
        // Exactly the target plus the offset: while following, the framing does not pull the
        // camera closer to a small group.
        EXPECT_EQ(_camera.Position(), Vec3(0, 20, -20))
            << "a group inside the limit leaves the camera where it follows";

        // The group spreads wide and comes near, down and to the left of the band.
        near.GetObject().SetPosition({-12, 0, -6});
        _world.Step();
        const float fullest =
            std::max(BodyFullness(_camera, near, limit, middle), BodyFullness(_camera, far, limit, middle));
        EXPECT_LE(fullest, 1.001f) << size.x << "x" << size.y;
        EXPECT_GT(fullest, 0.94f) << "it steps back and aside only as far as it must";
        // Farther away than the offset's length of about 28.3, so the group was fitted in by
        // moving back and not by coming nearer.
        EXPECT_GT(Distance(_camera.Position(), target.Position()), Length(_first.followOffset));
    }
}

}  // namespace
}  // namespace Engine
