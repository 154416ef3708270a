/*
 * Checks in which order a scenario runs its systems, and when additions, removals, locks and
 * disabling take effect. Add gives a probe a step that writes its name to the shared trace; Frame
 * clears that trace, steps the world, executes the engine and returns what was written, so the
 * string compared is the order of execution. The last test turns to singleton components, which
 * also settle over a Frame.
 */
#include "framework/FrameworkTest.h"
#include "framework/core/Singleton.h"

namespace Rookery {
namespace {

struct Probe : ISystem, IExecuteSystem, IInitializeSystem {
    Action step;
    int additions = 0;
    int removals = 0;

    void AddedToEngine() override { ++additions; }
    void RemovedFromEngine() override { ++removals; }
    void Execute() override { step(); }
    void Initialize() override { step(); }
};

struct Nested : RookScenario {
    Nested() : RookScenario("Nested") {}
};

class RookScenarioTest : public FrameworkTest {
protected:
    std::shared_ptr<Probe> Add(std::string name, int priority = 0, Action then = {}) {
        auto probe = std::make_shared<Probe>();
        // The step outlives this call, so it holds copies of `name` and `then`. The name is traced
        // first, so a probe that removes itself in `then` has already left its letter.
        probe->step = [=, this] {
            trace += name;
            then();
        };
        scenario.Add(probe, priority);
        return probe;
    }

    Nested& scenario = RookEngine::Add<Nested>();
};

// Equal priorities run newest first, so A, B and C at 0 give "CBA", between H at 5 and L at -1.
// Get searches from the other end and meets L first. RookEngine::Get does not look inside the
// nested scenario, whereas Find and The do.
TEST_F(RookScenarioTest, RunsByFallingPriorityAndFindsByRisingPriority) {
    Add("A");
    Add("B");
    const auto lowest = Add("L", -1);
    Add("H", 5);
    Add("C");
    EXPECT_EQ(Frame(), "HCBAL");
    EXPECT_EQ(scenario.Get<Probe>(), lowest.get());
    EXPECT_EQ(RookEngine::Get<Probe>(), nullptr);
}

TEST_F(RookScenarioTest, TheLookupFollowsAdditionsAndRemovals) {
    EXPECT_EQ(RookEngine::Find<Probe>(), nullptr);
    const auto probe = Add("A");
    EXPECT_EQ(&The<Probe>(), probe.get());
    scenario.Remove<Probe>();
    EXPECT_EQ(RookEngine::Find<Probe>(), nullptr);
}

// One Remove takes out both entries, yet the probe hears of its removal once.
TEST_F(RookScenarioTest, ASystemAddedTwiceRunsTwiceAndLeavesAtOnce) {
    const auto probe = Add("A");
    scenario.Add(probe, 0);
    EXPECT_EQ(Frame(), "AA");
    scenario.Remove(probe);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(probe->removals, 1);
}

TEST_F(RookScenarioTest, ChangesWaitForTheLastUnlock) {
    scenario.Lock();
    scenario.Lock();
    const auto probe = Add("A");
    scenario.Unlock();
    EXPECT_EQ(probe->additions, 0);
    EXPECT_EQ(scenario.Get<Probe>(), nullptr);
    scenario.Unlock();
    EXPECT_EQ(probe->additions, 1);

    // A surplus Unlock leaves no debt: the single Lock after it still locks.
    scenario.Unlock();
    scenario.Lock();
    EXPECT_TRUE(scenario.IsLocked());
}

TEST_F(RookScenarioTest, DisabledItStillInitializes) {
    Add("A");
    scenario.Disable();
    EXPECT_EQ(Frame(), "");
    RookEngine::Initialize();
    EXPECT_EQ(trace, "A");
    scenario.Enable();
    EXPECT_EQ(Frame(), "A");
}

// C runs second of D, C, B, A and does the removing. For "BD", D has already run and B is dropped
// before its turn, which leaves "DCA"; for "C", the walk goes on to B and A.
TEST_F(RookScenarioTest, AShrinkingWalkRunsNothingTwiceOrAfterItsRemoval) {
    const std::pair<std::string, std::string> cases[] = {{"A", "DCB"}, {"C", "DCBA"}, {"BD", "DCA"}, {"ABCD", "DC"}};
    for (const auto& [removed, expected] : cases) {
        std::map<char, std::weak_ptr<Probe>> probes;
        const auto removeSome = [&] {
            for (const char name : removed) scenario.Remove(probes[name].lock());
        };
        for (const char name : {'A', 'B', 'C', 'D'}) probes[name] = Add({name}, 0, name == 'C' ? removeSome : Action());
        EXPECT_EQ(Frame(), expected) << removed;
        while (scenario.Remove<Probe>()) continue;
    }
}

// N lands below C, the system being run, and so is still reached in that frame, while B misses its
// turn. CallOnce keeps the second frame from adding another N.
TEST_F(RookScenarioTest, ASystemAddedBelowTheWalkRunsInIt) {
    Action addOnce = [&] { Add("N", -1); };
    Add("A");
    Add("B");
    Add("C", 0, [&] { addOnce.CallOnce(); });
    EXPECT_EQ(Frame(), "CAN");
    EXPECT_EQ(Frame(), "CBAN");
}

struct OnlyOne : Singleton<OnlyOne> {
    DESCRIBE(OnlyOne, Component)
};

TEST_F(RookScenarioTest, ASecondSingletonDestroysItselfAndALaterOneTakesOver) {
    const Ref first = &Object::Create("first").AddComponent<OnlyOne>();
    const Ref second = &Object::Create("second").AddComponent<OnlyOne>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(OnlyOne::Instance(), first);

    // The third is created before any frame has passed since this Destroy, and must still survive
    // as the new instance.
    first->GetObject().Destroy();
    const Ref third = &Object::Create("third").AddComponent<OnlyOne>();
    Frame();
    ASSERT_TRUE(third);
    EXPECT_EQ(OnlyOne::Instance(), third);
}

}  // namespace
}  // namespace Rookery
