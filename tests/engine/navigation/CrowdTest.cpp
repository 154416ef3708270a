/*
 * Runs walkers through a simulated crowd at 60 frames a second and checks where they end up, how
 * close they stand and whether they come to rest. Add creates a walker and enters it in the list
 * that Run passes to the crowd each frame, together with the mesh that Lay has set up.
 * Expectations leave some slack, since the exact paths depend on how walkers push past each other.
 */
#include "engine/navigation/Crowd.h"

#include <deque>

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float Frame = 1 / 60.0f;
// Covers x from -20 to 20 and y from -20 to 60.
const Footprint Field{.center = {0, 20}, .halfSize = {20, 40}};
const Footprint Wall{.center = {0, 10}, .halfSize = {8, 1}};

class CrowdTest : public testing::Test {
protected:
    // May be called again between runs to change the ground under walkers on their way. Tests that
    // never call it use a mesh without a layout, on which walkers still move.
    void Lay(std::vector<Footprint> obstacles) { _mesh.SetLayout(std::vector{Field}, obstacles); }

    // With patience left at 0 a walker does not give way to others.
    Walker& Add(glm::vec2 from, glm::vec2 to, float stoppingDistance = 0.1f, float patience = 0) {
        Walker& walker = _walkers.emplace_back();
        walker.speed = 6;
        walker.acceleration = 32;
        walker.radius = 0.5f;
        walker.stoppingDistance = stoppingDistance;
        walker.patience = patience;
        walker.SetPosition(from);
        walker.SetDestination(to);
        _moving.push_back(&walker);
        return walker;
    }

    void Run(
        float seconds, const std::function<void()>& afterFrame = [] {}) {
        for (float time = 0; time < seconds; time += Frame) {
            _crowd.Step(_moving, _mesh, Frame);
            afterFrame();
        }
    }

    static float Remaining(const Walker& walker) { return glm::distance(walker.Position(), walker.Destination()); }

    float SmallestGap() const {
        float smallest = 1000;
        for (const Walker& a : _walkers) {
            for (const Walker& b : _walkers) {
                if (&a != &b) smallest = std::min(smallest, glm::distance(a.Position(), b.Position()));
            }
        }
        return smallest;
    }

    // A deque, because growing it at the end leaves the walkers where they are; _moving and the
    // references held by tests point into it.
    std::deque<Walker> _walkers;
    std::vector<Walker*> _moving;
    NavMesh _mesh;
    Crowd _crowd;
};

TEST_F(CrowdTest, WalkersEndInsideTheirStoppingDistanceAndStand) {
    Lay({});
    float x = -15;
    for (const float stoppingDistance : {0.0f, 0.1f, 1.0f, 2.0f}) {
        for (const float patience : {0.0f, 3.0f}) {
            x += 3;
            Add({x, 0}, {x + 1, 18}, stoppingDistance, patience);
        }
    }
    Run(4);
    for (const Walker& walker : _walkers) {
        // A stopping distance of 0 cannot be undercut, so it gets a centimetre-like tolerance of
        // 0.01 instead.
        EXPECT_LT(Remaining(walker), std::max(walker.stoppingDistance, 0.01f));
        // Walkers should stop once within reach and not press on to the very point.
        EXPECT_GE(Remaining(walker), walker.stoppingDistance / 3);
        EXPECT_EQ(walker.Velocity(), glm::vec2(0));
    }
}

TEST_F(CrowdTest, AnArmyWalksRoundAWall) {
    Lay({Wall});
    for (int i = 0; i < 100; ++i) {
        // Rows of ten, 1.5 apart, from x = -7 to 6.5. The wall spans -8 to 8, so nobody has a
        // straight way through.
        const glm::vec2 start(i % 10 * 1.5f - 7, i / 10 * -1.5f);
        Add(start, start + glm::vec2(0, 35));
    }
    Run(10, [&] {
        for (const Walker& walker : _walkers) ASSERT_FALSE(Wall.Contains(walker.Position()));
    });
    for (const Walker& walker : _walkers) EXPECT_LT(Remaining(walker), 0.1f);
}

TEST_F(CrowdTest, WallsComeAndGoDuringAWalk) {
    Lay({});
    // Wider than the field, so it leaves no way round.
    const Footprint barrier{.center = {0, 10}, .halfSize = {25, 1}};
    const Walker& walker = Add({0, 0}, {0, 20});
    // Stands where the barrier is about to come down and has to be moved out of it.
    const Walker& buried = Add({5, 10.5f}, {5, 10.5f});
    Run(0.5f);

    Lay({barrier});
    Run(5);
    // The barrier begins at y = 9, and the walker halts about its radius of 0.5 short of that.
    EXPECT_NEAR(walker.Position().y, 8.4f, 0.5f);
    EXPECT_EQ(walker.Velocity(), glm::vec2(0));
    EXPECT_FALSE(barrier.Contains(buried.Position()));

    Lay({});
    // The walker kept its destination and sets off again without being told.
    Run(3);
    EXPECT_LT(Remaining(walker), 0.1f);
}

TEST_F(CrowdTest, ADestinationOffTheMeshIsApproachedFromTheWalkersSide) {
    Lay({Wall});
    // Both aim at the middle of the wall, yet each must stop at its own side and not walk round to
    // the other.
    const Walker& south = Add({0, 0}, Wall.center);
    const Walker& north = Add({0, 20}, Wall.center);
    const Walker& outside = Add({0, 30}, {90, 30});
    Run(5);
    EXPECT_NEAR(south.Position().y, 8.4f, 0.5f);
    EXPECT_NEAR(north.Position().y, 11.6f, 0.5f);
    EXPECT_NEAR(outside.Position().x, 20, 0.5f);
}

TEST_F(CrowdTest, ACrowdSurroundsItsTargetAndComesToRest) {
    const glm::vec2 target(0, 15);
    for (int i = 0; i < 60; ++i) Add({i % 10 * 1.5f - 7, i / 10 * -1.5f}, target, 2, 3);
    Run(15);

    const auto inReach = [](const Walker& walker) { return Remaining(walker) < 2.5f; };
    EXPECT_GE(std::ranges::count_if(_walkers, inReach), 10);
    // All of them start below the target, so these must have gone round it and not queued up on
    // the near side.
    EXPECT_GE(std::ranges::count_if(_walkers, [&](const Walker& w) { return w.Position().y > target.y; }), 10);
    // Two radii make 1, so a slight overlap is allowed.
    EXPECT_GT(SmallestGap(), 0.85f);

    // A copy to compare with; the crowd goes on moving the originals.
    const std::deque<Walker> before = _walkers;
    Run(1, [&] {
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_LT(glm::distance(_walkers[i].Position(), before[i].Position()), 0.02f);
        }
    });
}

TEST_F(CrowdTest, OpposingRanksGetThroughEachOther) {
    for (int i = 0; i < 80; ++i) {
        const glm::vec2 start(i % 20 * 1.1f - 11, -10 - i / 20 * 1.1f);
        Add(start, {start.x, 30}, 8, 3);
        // The same formation reflected in y, heading the opposite way in the same columns.
        Add({start.x, -start.y}, {start.x, -30}, 8, 3);
    }
    Run(20);
    for (const Walker& walker : _walkers) EXPECT_LT(Remaining(walker), 22);  // they met with 30 to go
}

TEST_F(CrowdTest, WalkersOnOneSpotPartUnlessTheyAvoidNobodyOrCannotMove) {
    // With all twelve on exactly one point, no direction between them says which way to part. They
    // have been stopped as well, yet must still make room.
    for (int i = 0; i < 12; ++i) Add({0, 0}, {0, 0}, 0, 3).Stop();
    Run(3);
    EXPECT_GT(SmallestGap(), 0.85f);

    const glm::vec2 spot = _walkers[0].Position();
    // Patience 0: it stays put although another walker stands on the same spot.
    const Walker& careless = Add(spot, spot);
    Walker& rooted = Add(spot, {9, 9}, 0, 3);
    // Has somewhere to go and would give way, but cannot move at speed 0.
    rooted.speed = 0;
    Run(1);
    EXPECT_EQ(careless.Position(), spot);
    EXPECT_EQ(rooted.Position(), spot);
}

}  // namespace
}  // namespace Engine
