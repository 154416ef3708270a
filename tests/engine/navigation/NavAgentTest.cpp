/*
 * Walks one agent over a ground 30 wide and 60 long in simulated time, and checks its position,
 * heading and speed against what its settings allow.
 */
#include "engine/navigation/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavArea.h"

namespace Engine {
namespace {

class NavAgentTest : public testing::Test {
protected:
    NavAgentTest() {
        Object::Create("ground").AddComponent<NavGround>().size = {30, 60};
        _agent.speed = 6;
        _agent.acceleration = 32;
    }

    // Must stay the first member: the initialisers below it create objects through static calls,
    // and members are initialised in declaration order.
    World _world;
    Object& _body = Object::Create("agent");
    NavAgent& _agent = _body.AddComponent<NavAgent>();
};

TEST_F(NavAgentTest, TurnsTheWayItWalksUnlessToldNotTo) {
    // At 90 degrees a second, half a second turns the agent 45 degrees, halfway to facing along x.
    _agent.angularSpeed = 90;
    _agent.SetDestination({14, 0, 0});
    _world.Run(0.5f);
    EXPECT_NEAR(ToEuler(_body.Rotation()).y, 45, 4);
    EXPECT_NEAR(_agent.Velocity().x, 6, 0.05f);

    _agent.updateRotation = false;
    _world.Run(3);
    EXPECT_NEAR(ToEuler(_body.Rotation()).y, 45, 4);
    EXPECT_LT(Distance(_body.Position(), {14, 0, 0}), 0.01f);
}

TEST_F(NavAgentTest, ATurnedWallBarsTheWayUntilItIsDestroyed) {
    Object& wall = Object::Create("wall");
    wall.AddComponent<NavObstacle>().size = {1, 20};
    // Turned by 90 degrees and doubled in scale, the wall is 40 wide and 2 deep, so it spans the
    // ground and its near face lies at z 9.
    wall.SetPosition({0, 0, 10});
    wall.SetRotation(Euler({0, 90, 0}));
    wall.SetLocalScale(2);
    _agent.SetDestination({0, 0, 20});
    _world.Run(5);
    EXPECT_NEAR(_body.Position().z, 8.4f, 0.5f);

    wall.Destroy();
    _world.Run(3);
    EXPECT_NEAR(_body.Position().z, 20, 0.01f);
}

TEST_F(NavAgentTest, GoesOnFromWhereItIsPutButAWarpEndsItsWalk) {
    _agent.SetDestination({0, 0, 20});
    _world.Run(0.5f);
    _body.SetPosition({0, 3, 19});
    _world.Run(0.5f);
    EXPECT_LT(Distance(_body.Position(), {0, 3, 20}), 0.01f);

    // The target lies beyond the ground's edge at x 15, so the agent lands there, and the old
    // destination no longer draws it away.
    _agent.Warp({40, 0, 0});
    _world.Run(1);
    EXPECT_LT(Distance(_body.Position(), {15, 0, 0}), 0.5f);
}

TEST_F(NavAgentTest, StandsStillWhilePausedOrDisabled) {
    _agent.SetDestination({0, 0, 20});
    _world.Run(0.5f);
    const Vec3 position = _body.Position();
    Time::SetScale(0);
    _world.Run(0.5f);
    // Time runs again before the agent is disabled, so the second run tests disabling alone.
    Time::SetScale(1);
    _agent.SetEnabled(false);
    _world.Run(0.5f);
    EXPECT_EQ(_body.Position(), position);
    EXPECT_EQ(_agent.Velocity(), Vec3(0));
    EXPECT_FALSE(_agent.IsOnNavMesh());
}

}  // namespace
}  // namespace Engine
