/*
 * Steps task managers through simulated frames and compares the marks their steps leave in a
 * shared trace. A manager belongs to an owner object and takes one step a frame, so a frame
 * without a mark was spent waiting, paused or idle. Queue changes are made between frames, except
 * where one manager kills another from inside a step.
 */
#include "framework/tasks/RookTaskManager.h"

#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

class RookTaskManagerTest : public FrameworkTest {
protected:
    /// The trace of each frame, followed by a dot.
    std::string Frames(int count, float seconds = 0.1f) {
        std::string frames;
        while (count-- > 0) frames += Frame(seconds) + ".";
        return frames;
    }
};

TEST_F(RookTaskManagerTest, RunsOneStepAFrameAndReportsAFrameLater) {
    const auto countTo = [this](int last) {
        trace += "a";
        return Time::Frame() == last;
    };
    // The first step returns true in frame 2. The 0.25 s wait then fills frames 3 to 5, b runs in
    // frame 6 and the report follows in frame 7.
    RookTaskManager::Do(&owner)->Task(countTo, false, 2).Delay(0.25f).InstantTask(Note("b")).OnComplete(Note("!"));
    EXPECT_EQ(Frames(8), "a.a....b.!..");
}

TEST_F(RookTaskManagerTest, CyclesAndLetsUrgentStepsIn) {
    const auto tasks = RookTaskManager::Do(&owner, true);
    tasks->InstantTask(Note("a")).InstantTask(Note("b")).UrgentInstantTask(Note("c"), true);
    // Though added last, c runs straight after a, and just once: the cycle goes on without it.
    EXPECT_EQ(Frames(6), "a.c.b.a.b.a.");
    tasks->Break();
    // The last step was a, so b would be next; the break starts the list over.
    EXPECT_EQ(Frames(1), "a.");
    tasks->SetPaused(true);
    EXPECT_EQ(Frames(1), ".");
}

TEST_F(RookTaskManagerTest, RestartsAfterAKillWithAFreshWait) {
    const auto tasks = RookTaskManager::Do(&owner);
    tasks->Delay(1).InstantTask(Note("old"));
    Frames(5);
    tasks->Kill();
    tasks->Delay(0.25f).InstantTask(Note("new"));
    // Half a second of the killed wait had passed. Had it carried over, "new" would come before
    // the fourth frame.
    EXPECT_EQ(Frames(4), "...new.");
}

TEST_F(RookTaskManagerTest, AStepQueuedJustBeforeTheReportStillRuns) {
    const auto tasks = RookTaskManager::Do(&owner);
    tasks->InstantTask(Note("a")).OnComplete(Note("!"));
    Frame();
    tasks->InstantTask(Note("b"));
    EXPECT_EQ(Frames(3), ".b.!.");
}

TEST_F(RookTaskManagerTest, KillingAnotherManagerInAStepRunsNoneTwice) {
    const auto victim = RookTaskManager::Do(&owner, true);
    victim->InstantTask(Note("v"));
    RookTaskManager::Do(&owner, true)->InstantTask([&] {
        trace += "k";
        victim->Kill();
    });
    // The victim dies before its turn in the first frame, so v never shows, and removing it
    // mid-loop must not step k twice.
    EXPECT_EQ(Frames(2), "k.k.");
}

TEST_F(RookTaskManagerTest, RunsOnlyByHandInManualModeAndEndsWithItsOwner) {
    auto shortLived = std::make_unique<Referable>();
    const auto tasks = RookTaskManager::Do(shortLived.get(), true);
    tasks->InstantTask(Note("a")).SetUpdateMode(UpdateMode::Manual);
    EXPECT_EQ(Frame(), "");
    tasks->Execute();
    EXPECT_EQ(trace, "a");
    tasks->SetUpdateMode(UpdateMode::Auto);
    EXPECT_EQ(Frame(), "a");

    shortLived.reset();
    EXPECT_EQ(Frame(), "");
    EXPECT_FALSE(tasks->IsStarted());
}

}  // namespace
}  // namespace Rookery
