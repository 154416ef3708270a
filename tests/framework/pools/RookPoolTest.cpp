/*
 * Checks that pools hand out, take back and grow their objects, and that both loaders fill pools
 * over several frames. The pools are reached by the name of their prefab through RookPool's static
 * methods. Watch turns a loader's callbacks into text, so that Frame shows what happened in which
 * frame.
 */
#include "framework/pools/RookPool.h"

#include "engine/assets/Resources.h"
#include "framework/FrameworkTest.h"
#include "framework/pools/RookPoolLoader.h"

namespace Rookery {
namespace {

class RookPoolTest : public FrameworkTest {
protected:
    void Watch(RookPoolLoading& loader) {
        loader.OnStart(Note("start ")).OnComplete(Note("done"));
        loader.EventProcess.Add([this](RookPoolLoading&, float done) { trace += fmt::format("{:.2f} ", done); });
    }

    Object* ball = Resources::Load("Test/Ball");
};

// With two spares and no growth, the third Get gives null.
TEST_F(RookPoolTest, HandsOutItsSparesOnceEach) {
    RookPool::Add({.prefab = ball, .initialSize = 2});
    auto* first = RookPool::Get<RookPoolable>("Ball", Vec3(1, 2, 3));
    ASSERT_TRUE(first && RookPool::Get("Ball"));
    EXPECT_TRUE(first->GetObject().IsActive());
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(RookPool::Get("Ball", Vec3(0)), nullptr);

    // The second return has no effect: the callback runs once, and the pool then gives `first`
    // once and not twice.
    first->OnReturned(Note("back")).ReturnToPool().ReturnToPool();
    EXPECT_EQ(trace, "back");
    EXPECT_FALSE(first->GetObject().IsActive());
    EXPECT_EQ(RookPool::Get<RookPoolable>("Ball"), first);
    EXPECT_EQ(RookPool::Get("Ball"), nullptr);
}

// Two are ready, one more is made on demand, and the fourth request meets the limit of 3.
TEST_F(RookPoolTest, GrowsUpToItsCapacity) {
    RookPool::Add({.prefab = ball, .initialSize = 2, .isGrow = true, .isLimitCapacity = true, .maxCapacity = 3});
    for (int i = 0; i < 3; ++i) EXPECT_NE(RookPool::Get("Ball"), nullptr);
    EXPECT_EQ(RookPool::Get("Ball"), nullptr);
}

// Rock lacks the RookPoolable component, so it gets no pool, and isGrow does not help.
TEST_F(RookPoolTest, GivesNothingForAnUnknownNameOrAnUnfitTemplate) {
    RookPool::Add({.prefab = Resources::Load("Test/Rock"), .initialSize = 1, .isGrow = true});
    RookPool::Add({.prefab = ball});
    EXPECT_EQ(RookPool::Get("Rock"), nullptr);
    EXPECT_TRUE(log.Contains("Component `RookPoolable` not found for the prefab `Rock`."));
    EXPECT_EQ(RookPool::Get("Cube"), nullptr);
    EXPECT_TRUE(log.Contains("Can't find the `Cube` in the pool!"));
    EXPECT_THAT(RookPool::GetPoolNames<RookPoolable>(), testing::ElementsAre("Ball"));
}

TEST_F(RookPoolTest, TheLoaderFillsABatchEachFrame) {
    auto& loader = Object::Create("loader").AddComponent<RookPoolLoader>();
    // The same preset twice still counts as six pools, not three. They do not fit in one frame:
    // the first stops at 0.83 and the second finishes.
    loader.pools.assign(2, Resources::Load<RookPoolPreset>("Test/ThreePools"));
    Watch(loader);
    loader.StartLoading();
    EXPECT_EQ(Frame(), "start 0.83 ");
    EXPECT_EQ(Frame(), "1.00 done");
    EXPECT_EQ(RookPool::GetPoolNames().size(), 6u);
}

TEST_F(RookPoolTest, TheLoaderSystemCompletesAtOnceWithNothingToLoad) {
    auto& loader = RookEngine::Add<RookPoolLoaderSystem>();
    Watch(loader);
    // With no preset, both callbacks run inside this call, before any frame.
    loader.StartLoading();
    ExpectError("Nothig for loading!");
    EXPECT_EQ(trace, "start done");

    loader.AddPreset("Test/ThreePools").StartLoading();
    // The progress handler stays for the second load, but "done" does not come again.
    EXPECT_EQ(Frame(), "1.00 ");
    EXPECT_EQ(Frame(), "");
}

}  // namespace
}  // namespace Rookery
