/*
 * Checks a state machine loaded from a prefab: which changes of state it allows, and how its
 * indices shift when states are removed. The states write to one shared text, so entries, steps
 * and exits can be compared in order.
 */
#include "framework/fsm/RookFsmAgent.h"

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

struct Steps {
    std::string text;
};

struct TracedState : RookFsmState {
    void Enter() override { PerLaunch<Steps>().text += "+" + GetObject().Name(); }
    void Execute() override { PerLaunch<Steps>().text += "." + GetObject().Name(); }
    void Exit() override { PerLaunch<Steps>().text += "-" + GetObject().Name(); }

    DESCRIBE(TracedState, RookFsmState)
};

class RookFsmAgentTest : public FrameworkTest {
protected:
    static RookFsmAgent& MakeAgent() {
        // The prefab's states are of this type, so it is registered before the load.
        RegisterTypes<TracedState>();
        return Instantiate(*Resources::Load<RookFsmAgent>("Test/Machine"));
    }

    RookFsmState& State(std::string_view name) { return *agent.GetObject().Find(name)->GetComponent<RookFsmState>(); }

    RookFsmAgent& agent = MakeAgent();
};

// The first frame enters and runs B. Going from C to 0 is refused until forced, and index 3 is
// refused even then, as the states are 0 to 2. Refused changes leave no mark in the text.
TEST_F(RookFsmAgentTest, FollowsDeclaredTransitionsUnlessForced) {
    Frame();
    EXPECT_TRUE(agent.PerformState(2));
    EXPECT_FALSE(agent.PerformState(0));
    EXPECT_FALSE(agent.PerformState(3, true));
    EXPECT_TRUE(agent.PerformState(0, true));
    EXPECT_EQ(PerLaunch<Steps>().text, "+B.B-B+C-C+A");
    EXPECT_THAT(agent.GetObject().GetComponentsInChildren<RookFsmState>(), testing::ElementsAre(&State("A")));
}

// B moves from 1 to 0 and C from 2 to 1, so the transition 1 to 2 is now 0 to 1. Once the current
// state C is removed, even a forced change to the remaining B fails.
TEST_F(RookFsmAgentTest, RemovingAStateRenumbersTheRest) {
    agent.RemoveState(State("A"));
    EXPECT_EQ(agent.CurrentState(), &State("B"));
    EXPECT_EQ(agent.DefaultStateIndex(), 0);
    EXPECT_FALSE(agent.ContainsTransition(1, 2));
    EXPECT_TRUE(agent.PerformState(1));
    EXPECT_EQ(agent.CurrentState(), &State("C"));

    agent.RemoveState(State("C"));
    Frame();
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    EXPECT_FALSE(agent.PerformState(0, true));
}

}  // namespace
}  // namespace Rookery
