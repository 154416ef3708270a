/*
 * Drives an animator through its parameters and checks which clip plays, when the events of a clip
 * arrive and where the parts of a model end up. Most tests set a bool or a trigger, run the world
 * for a while and read the clip's name or the hits counted by a component on the same object.
 * Others build a small controller, model or clip in place, so that the expected poses can be
 * worked out by hand. The last one goes through the game's own controllers.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/model/Model.h"

namespace Engine {
namespace {

const Symbol Running("Run"), Attack("Attack"), Speed("AttackSpeedFactor"), Victory("Victory"), Death("Death");

class HitCounter : public Component {
public:
    int hits = 0;
    // Lets a test step in while the events of a frame are still being handed out.
    std::function<void()> onHit;

    void OnAttack() {
        ++hits;
        if (onHit) onHit();
    }

    // Listing the method lets a clip's event reach it by its name.
    DESCRIBE(HitCounter, Component, METHODS(OnAttack))
};

class AnimatorTest : public testing::Test {
protected:
    Animator& MakeAnimator() {
        Animator& made = Object::Create("fighter").AddComponent<Animator>();
        made.SetController(Resources::Load<AnimatorController>("Animations/Soldier"));
        return made;
    }

    // The members are built in this order: the world must exist before objects are created and the
    // controller is loaded from its folder, and the counter needs the animator's object.
    World world{{.assetFolders = {Application::RootFolder() / "assets"}}};
    LogRecorder log;
    Animator& animator = MakeAnimator();
    HitCounter& counter = animator.GetObject().AddComponent<HitCounter>();
};

TEST_F(AnimatorTest, EventsComeOnceACycleAtAnySpeed) {
    // The clip strikes once a second at speed 1, so three seconds give three hits per unit of
    // speed. At 100 more than one cycle passes in a frame, and none of the 300 hits may be lost.
    for (const auto& [speed, hits] : {std::pair(1.0f, 3), {2.0f, 6}, {0.0f, 0}, {100.0f, 300}}) {
        counter.hits = 0;
        // Starts the cycle afresh, so that no part of the previous speed's cycle carries over into
        // the count.
        animator.Rebind();
        animator.SetFloat(Speed, speed);
        animator.SetBool(Attack, true);
        world.Run(3);
        EXPECT_EQ(counter.hits, hits) << speed;
    }
}

TEST_F(AnimatorTest, TriggersPlayOnceAndGiveWayToEarlierStates) {
    animator.SetBool(Running, true);
    animator.SetTrigger(Victory);
    world.Run(0.5f);
    EXPECT_EQ(animator.ClipName(), "victory");
    world.Run(0.5f);
    EXPECT_EQ(animator.ClipName(), "run");

    animator.SetBool(Attack, true);
    // The attack comes before the victory in the order of states and wins. The trigger is used up
    // meanwhile: when the attack ends the soldier runs and does not cheer.
    animator.SetTrigger(Victory);
    world.Step();
    EXPECT_EQ(animator.ClipName(), "attack");
    animator.SetBool(Attack, false);
    world.Step();
    EXPECT_EQ(animator.ClipName(), "run");
}

TEST_F(AnimatorTest, TheDeadStayDownUntilARebind) {
    animator.SetBool(Attack, true);
    animator.SetTrigger(Death);
    world.Run(2);
    animator.SetTrigger(Victory);
    // Neither a trigger nor a new controller raises the dead, though the attack is still switched
    // on; only the rebind below does.
    animator.SetController(Resources::Load<AnimatorController>("Animations/Swordsman"));
    world.Run(2);
    EXPECT_EQ(animator.ClipName(), "death");
    EXPECT_EQ(counter.hits, 0);

    animator.Rebind();
    EXPECT_EQ(animator.ClipName(), "idle");
}

TEST_F(AnimatorTest, BlowsOfOneFrameAllLandAndAFrozenAnimatorGoesOnFromThere) {
    Animator& victim = MakeAnimator();
    HitCounter& victimCounter = victim.GetObject().AddComponent<HitCounter>();
    // Both strike in the same frame and the first blow switches the victim off. The victim's own
    // blow of that frame must still land, hence its one hit.
    counter.onHit = [&] { victim.SetEnabled(false); };
    animator.SetBool(Attack, true);
    victim.SetBool(Attack, true);
    world.Run(3);
    EXPECT_EQ(victimCounter.hits, 1);

    // Without this the attacker would switch the victim off again at its next blow.
    animator.GetObject().Destroy();
    victim.SetEnabled(true);
    // The frozen time does not count: the second blow is due a full second after the first, so 0.9
    // seconds are too few and 1.1 are enough.
    world.Run(0.9f);
    EXPECT_EQ(victimCounter.hits, 1);
    world.Run(0.2f);
    EXPECT_EQ(victimCounter.hits, 2);
}

TEST_F(AnimatorTest, PartsTurnAboutTheirPivotsCarryTheirChildrenAndBlend) {
    Model model;
    model.parts = {{.name = "arm", .pivot = {1, 2, 0}, .mirror = true},
                   {.name = "hand", .parent = "arm", .mirror = true}};
    // The model is not loaded from a file here, so this is called by hand. The mirrored parts are
    // then found as "handR" and "handL".
    model.OnLoaded();
    AnimatorController controller;
    controller.states = {{.clip = "raise", .when = {Attack}, .blend = 1}, {.clip = "rest"}};
    controller.clips = {{"raise", {.tracks = {{.part = Symbol("arm"), .turn = {{0, 0, 0, 90}}}}}}, {"rest", {}}};
    const auto handAt = [&](const char* hand, Vec3 atRest) {
        // Sized by `Parts()` and not by the list written above, which has one entry for both
        // sides.
        std::vector<Mat4> pose(model.Parts().size());
        animator.Pose(model, pose);
        return Vec3(pose[model.FindPart(hand)] * Vec4(atRest, 1));
    };

    animator.SetController(&controller);
    animator.Rebind();
    animator.SetBool(Attack, true);
    world.Run(0.5f);
    // At rest the hand hangs one unit below the arm's pivot (1, 2). Half of the one-second blend
    // turns the arm by 45 degrees, which puts the hand at (1 + 0.707, 2 - 0.707).
    EXPECT_LT(Distance(handAt("handR", {1, 1, 0}), {1.707f, 1.293f, 0}), 0.01f);
    world.Run(0.6f);
    // With the full 90 degrees the hand is level with the pivot, at (2, 2). The left one mirrors
    // this in x.
    EXPECT_LT(Distance(handAt("handR", {1, 1, 0}), {2, 2, 0}), 0.01f);
    EXPECT_LT(Distance(handAt("handL", {-1, 1, 0}), {-2, 2, 0}), 0.01f);
}

TEST_F(AnimatorTest, KeysWrapRoundUnlessTheClipHolds) {
    const RigidPart part{.name = Symbol("body")};
    AnimationClip clip{.tracks = {{.part = part.name, .move = {{0.25f, 2, 0, 0}, {0.75f, 4, 0, 0}}}}};
    // Time 0 lies halfway from the key at 0.75 to the one at 0.25 of the next round, so the value
    // is midway between 4 and 2. A clip that holds stays at its first key before it and at its
    // last key after it.
    EXPECT_FLOAT_EQ(clip.Sample(part, 0).move.x, 3);
    EXPECT_FLOAT_EQ(clip.Sample(part, 0.5f).move.x, 3);
    clip.hold = true;
    EXPECT_FLOAT_EQ(clip.Sample(part, 0).move.x, 2);
    EXPECT_FLOAT_EQ(clip.Sample(part, 1).move.x, 4);
}

TEST_F(AnimatorTest, AClipThatCannotPlayIsReportedAndSkipped) {
    AnimatorController controller;
    // The state of the clip without length comes first and would be chosen if it could play, so
    // "rest" shows that it was passed over.
    controller.states = {{.clip = "instant"}, {.clip = "rest"}};
    controller.clips = {{"instant", {.length = 0}}, {"rest", {}}};
    controller.OnLoaded();
    animator.SetController(&controller);
    world.Step();
    EXPECT_TRUE(log.Contains("clips.instant"));
    EXPECT_EQ(animator.ClipName(), "rest");
}

// Damage a second is tuned on this.
TEST_F(AnimatorTest, EveryAttackOfTheGameHitsOnceASecond) {
    int attacks = 0;
    for (const std::string& path : Resources::List("Animations")) {
        const auto* controller = Resources::Load<AnimatorController>(path);
        ASSERT_TRUE(controller) << path;
        for (const AnimatorState& state : controller->states) {
            // A state counts as an attack if its speed is driven by the attack speed factor; the
            // others may have any length and events.
            if (state.speed != Speed) continue;
            const AnimationClip& clip = *controller->FindClip(state.clip);
            ASSERT_EQ(clip.events.size(), 1u) << path << " " << state.clip;
            EXPECT_EQ(clip.events[0].name, state.when.at(0) == Attack ? "OnAttack" : "OnBowShot") << path;
            // One event in a clip one second long is what makes one hit a second at speed 1.
            EXPECT_EQ(clip.length, 1) << path << " " << state.clip;
            ++attacks;
        }
    }
    // Without this the test would pass even if the loops found no attack at all.
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Engine
