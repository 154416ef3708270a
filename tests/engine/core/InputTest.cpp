/*
 * Queues a whole touch drag before the first frame and checks that the frames after it show one
 * stage each: pressed, held, released, gone.
 */
#include "engine/core/Input.h"

#include <gmock/gmock.h>

#include "engine/core/World.h"

namespace Engine {
namespace {

TEST(Input, ADragBetweenTwoFramesIsSpreadOverThree) {
    World world;
    Input::QueueTouch(0, TouchPhase::Began, {1, 1});
    Input::QueueTouch(0, TouchPhase::Moved, {5, 1});
    Input::QueueTouch(0, TouchPhase::Moved, {9, 1});
    Input::QueueTouch(0, TouchPhase::Ended, {9, 1});

    world.Step();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    world.Step();
    EXPECT_TRUE(Input::PointerIsHeld());
    // Both moves fall into one frame, so the delta is 9 - 1 = 8.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(8, 0));
    world.Step();
    EXPECT_TRUE(Input::PointerWentUp());
    world.Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Engine
