#include "platform/window/FramePacer.h"

#include <thread>

#include <gtest/gtest.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(FramePacerTest, HoldsTheRateAndMeasuresEachFrame) {
    const auto start = Clock::now();
    FramePacer pacer;
    double measured = 0;
    for (int frame = 0; frame < 30; ++frame) measured += pacer.WaitForFrame(60);
    const double elapsed = SecondsSince(start);
    EXPECT_GE(elapsed, 30 / 60.0 - 0.002);
    EXPECT_NEAR(measured, elapsed, 0.03);  // loose enough for a busy machine
}

TEST(FramePacerTest, ASlowFrameIsNotMadeUpByHurriedOnes) {
    FramePacer pacer;
    pacer.WaitForFrame(60);
    std::this_thread::sleep_for(100ms);
    EXPECT_GE(pacer.WaitForFrame(60), 0.1f);
    // Had the pacer kept to its old schedule, the next six frames would follow at once. One of them can be short when
    // the one before woke late, so only their sum is sure.
    float sixFrames = 0;
    for (int frame = 0; frame < 6; ++frame) sixFrames += pacer.WaitForFrame(60);
    EXPECT_GE(sixFrames, 6 / 60.0f - 0.002f);
}

TEST(FramePacerTest, WithoutARateItNeverSleeps) {
    FramePacer pacer;
    const auto start = Clock::now();
    for (int frame = 0; frame < 100; ++frame) pacer.WaitForFrame(0);
    pacer.WaitForFrame(-1);
    EXPECT_LT(SecondsSince(start), 0.5);
}

}  // namespace
}  // namespace Platform
