/*
 * Checks tweens by running the world for exact times and comparing the target's place with the
 * value worked out by hand. MoveTo gives a linear move that belongs to owner and acts on target,
 * so tests can end either one, and count adds up completions to show whether a tween finished or
 * was merely stopped.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

class Tweens : public testing::Test {
protected:
    float X() const { return target.LocalPosition().x; }
    Tween MoveTo(float x, float duration) {
        return Tween::LocalMoveX(&owner, target, x, duration).SetEase(Ease::Linear);
    }

    // Comes first because the objects below are created while the fixture is being initialised.
    World world;
    Object& owner = Object::Create("owner");
    Object& target = Object::Create("target");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayIsOver) {
    MoveTo(10, 1).SetDelay(0.5f).OnComplete(count);
    target.SetLocalPosition({6, 0, 0});
    world.Run(1);
    // After the delay of 0.5 the move is halfway from 6 to 10. Had the start been read at
    // creation, x would be 5.
    EXPECT_NEAR(X(), 8, 1e-3f);
    world.Run(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillStopsAndCompleteFinishesAtOnce) {
    TweenSlot slot;
    slot = MoveTo(100, 1).OnComplete(count);
    // Giving the slot a new tween kills the one it held: the move to 100 neither finishes nor
    // counts.
    slot = MoveTo(10, 1).SetDelay(5).OnComplete(count);
    Tween::CompleteAll(&target);
    EXPECT_EQ(X(), 10);
    // The tween was completed through its target already, so neither this call nor the time after
    // it may count it again.
    slot.Complete();
    world.Run(7);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ATweenDiesWithItsOwnerOrItsTarget) {
    MoveTo(10, 1).OnComplete(count);
    Object& other = Object::Create("other");
    // This one ends through its owner, while the move above ends through its target.
    Tween::Delay(&other, 1, count);
    target.Destroy();
    other.Destroy();
    world.Run(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AnObjectsTimedDestructionIsNoneOfItsTweens) {
    const Ref<Object> spark = &Object::Create("spark");
    spark->DestroyAfter(1);
    // Counted as a tween, the timed destruction would happen at once here, or not at all after
    // KillAll.
    Tween::CompleteAll(spark);
    Tween::KillAll(spark);
    world.Run(0.9f);
    EXPECT_TRUE(spark);
    world.Run(0.2f);
    EXPECT_FALSE(spark);
}

TEST_F(Tweens, ASequenceRunsItsEntriesInTurnAndLoops) {
    const Tween sequence = Tween::Sequence(&owner)
                               .Append(MoveTo(4, 1))
                               .AppendInterval(1)
                               .Append(MoveTo(0, 1))
                               .AppendCallback(count)
                               .SetLoops(-1);
    world.Run(1.5f);
    EXPECT_EQ(X(), 4);
    world.Run(1);
    EXPECT_NEAR(X(), 2, 1e-3f);
    // One round lasts 3 seconds, so 6.25 seconds in all is a quarter of a second into the third: x
    // is 1 on its way to 4, and the callback has run twice.
    world.Run(3.75f);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(Tweens, PunchesShakesAndJumpsEndWhereTheyShould) {
    Tween::PunchScale(&owner, target, Vec3(0.5f), 1, 1);
    Tween::ShakeRotation(&owner, target, 1, {.strength = 25});
    Tween::Jump(&owner, target, {8, 0, 0}, 3, 1, 1);
    world.Run(0.5f);
    EXPECT_GT(target.LocalScale().x, 1.1f);
    EXPECT_GT(Length(ToEuler(target.LocalRotation())), 1);
    // Halfway, a single jump is at the middle of its path, x 4, and at its full height of 3.
    EXPECT_LT(Distance(target.Position(), {4, 3, 0}), 1e-3f);
    world.Run(0.5f);
    // Exact comparisons: a punch or shake must leave no remainder, or repeated ones would slowly
    // deform the object.
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    EXPECT_EQ(target.LocalRotation(), NoRotation);
    EXPECT_EQ(target.Position(), Vec3(8, 0, 0));
}

TEST(Eases, FollowTheStandardCurves) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    // Above 1, since this curve overshoots its goal before settling.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.7656f, 1e-4f);
}

}  // namespace
}  // namespace Engine
