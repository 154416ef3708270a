/*
 * Checks when delayed calls run, and how kills, owners, locks and the time scale affect them. Time
 * moves 0.1 s for each Frame, which returns the text that the calls wrote.
 */
#include "framework/delayed/RookDelayed.h"

#include "framework/FrameworkTest.h"
#include "framework/delayed/RookDelayedCallScenario.h"

namespace Rookery {
namespace {

using RookDelayedTest = FrameworkTest;

// Two frames reach 0.2 s, short of 0.25, and the third reaches 0.3. The later call runs first,
// hence "BBA". Killing a call that has run does nothing.
TEST_F(RookDelayedTest, RunsOnceWhenDueNewestFirst) {
    RookDelayed::Call(&owner, 0.25f, Note("A"));
    const DelayedCall call = RookDelayed::Call(
        &owner, 0.25f, [this](char c, int n) { trace.append(n, c); }, 'B', 2);
    EXPECT_EQ(Frame() + Frame(), "");
    EXPECT_TRUE(call.IsPending());
    EXPECT_EQ(Frame(), "BBA");
    EXPECT_FALSE(call.IsPending());
    call.Kill();
    EXPECT_EQ(Frame(), "");
}

// The killer is newest and runs first, yet `due` still runs in that step; `later` is gone before
// its time comes.
TEST_F(RookDelayedTest, WhatACallSchedulesOrKillsTakesEffectAfterTheStep) {
    const DelayedCall due = RookDelayed::Call(&owner, 0, Note("due"));
    const DelayedCall later = RookDelayed::Call(&owner, 0.15f, Note("later"));
    RookDelayed::Call(&owner, 0, [&] {
        due.Kill();
        later.Kill();
        RookDelayed::Call(&owner, 0, Note("next"));
    });
    EXPECT_EQ(Frame(), "due");
    EXPECT_EQ(Frame(), "next");
}

TEST_F(RookDelayedTest, ChangesWaitForTheLastUnlock) {
    const DelayedCall killed = RookDelayed::Call(&owner, 0, Note("killed"));
    RookDelayed::Scenario().Lock();
    killed.Kill();
    RookDelayed::Call(&owner, 0, Note("new"));
    // The killed call still runs under the lock, but once in two frames.
    EXPECT_EQ(Frame() + Frame(), "killed");
    RookDelayed::Scenario().Unlock();
    EXPECT_EQ(Frame(), "new");
}

TEST_F(RookDelayedTest, EndsWithAKillOrItsOwnerAndWaitsThroughAPause) {
    RookDelayed::Call(&owner, 0, Note("killed")).Kill();
    {
        Referable shortLived;
        RookDelayed::Call(&shortLived, 0, Note("orphan"));
    }
    RookDelayed::Call(&owner, 0.05f, Note("A"));
    Time::SetScale(0);
    EXPECT_EQ(Frame(), "");
    Time::SetScale(1);
    EXPECT_EQ(Frame(), "A");
}

}  // namespace
}  // namespace Rookery
