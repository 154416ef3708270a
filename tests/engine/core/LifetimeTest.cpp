/*
 * Pins down when components are created, updated and destroyed, and how references, events,
 * routines and the object tree behave meanwhile. Witness and Stepper note their callbacks in one
 * per-launch list, which TakeCalls hands over and empties, so an expectation covers just what
 * happened since the previous take. The Lifetime fixture supplies the World whose steps drive the
 * callbacks, and its Make drops the notes of creation. Two tests make long runs of random changes
 * with fixed seeds and compare the engine with a simple model kept alongside.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/core/Instantiate.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

// Leaves an empty list behind, so no call is reported twice.
Calls TakeCalls() {
    return std::exchange(PerLaunch<Calls>(), {});
}

class Witness : public Component {
public:
    // OnDestroy calls this even where a test has left it empty, so an empty Action has to do
    // nothing when called.
    Action whenDestroyed;

    void Note(std::string_view what) const {
        PerLaunch<Calls>().push_back(GetObject().Name() + " " + std::string(what));
    }
    void Hear() const { Note("heard"); }

    // Never ends by itself: it notes 1 as soon as it is started, then the next number after each
    // half second of scaled time, until something stops it.
    Routine Count() {
        for (int i = 1;; ++i) {
            Note(std::to_string(i));
            co_await Pause();
        }
    }

    DESCRIBE(Witness, Component)

private:
    static Routine Pause() { co_await Seconds(0.5f); }

    void OnCreate() override { Note("create"); }
    void OnDestroy() override {
        Note("destroy");
        whenDestroyed();
    }
};

class Stepper : public Witness {
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }

    DESCRIBE(Stepper, Witness)
};

class Lifetime : public testing::Test {
protected:
    // Empties the whole list, so notes that a test still wants to check must be taken before the
    // next Make.
    template <class T = Witness>
    static T& Make(std::string name, Object* parent = nullptr) {
        T& component = Object::Create(std::move(name), parent).AddComponent<T>();
        TakeCalls();
        return component;
    }

    World world;
};

TEST_F(Lifetime, CallbacksRunInOrderFromFirstActivationToTheEndOfTheLastFrame) {
    Object& object = Object::Create("a");
    object.SetActive(false);
    // The object is inactive, so even OnCreate waits until SetActive(true), which then runs it and
    // OnEnable at once, without a step.
    const Ref<Stepper> stepper = &object.AddComponent<Stepper>();
    world.Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable"));
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a update"));

    // Destruction waits for the end of the frame: the reference still holds here, and the
    // component gets one more update before it is disabled and destroyed.
    object.Destroy();
    EXPECT_TRUE(stepper);
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a update", "a disable", "a destroy"));
    EXPECT_FALSE(stepper);

    // A new object may take over the freed slot, and the old reference must not come to life by
    // pointing at it.
    Make<Stepper>("reuses the slots");
    EXPECT_FALSE(stepper);
}

TEST_F(Lifetime, DestructionTakesWhatIsBelowAtTheEndOfTheFrame) {
    Witness& parent = Make("parent");
    const Ref<Witness> rescued = &Make("rescued", &parent.GetObject());
    const Ref<Witness> child = &Make("child", &parent.GetObject());
    Ref<Object> latecomer;
    // Runs while the parent is itself being destroyed, so the newcomer lands in a tree that is on
    // its way out and has to go in the same step.
    child->whenDestroyed = [&] { latecomer = &Object::Create("latecomer", &parent.GetObject()); };

    child->GetObject().Destroy();
    parent.GetObject().Destroy();
    // What lies below the parent is settled at the end of the frame and not when Destroy is
    // called, so leaving in time saves this one.
    rescued->GetObject().SetParent(nullptr);
    world.Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("child destroy", "parent destroy"));
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(child);
    EXPECT_TRUE(latecomer.GetHandle().WasSet());
    EXPECT_FALSE(latecomer);
}

TEST_F(Lifetime, AnEventCallsASnapshotAndForgetsDestroyedListeners) {
    auto event = std::make_unique<Event<int>>();
    Witness& first = Make("first");
    Witness& gone = Make("gone");
    Witness& second = Make("second");
    Witness& added = Make("added");
    // Changes the list in the middle of a call: the one removed is still heard this time, and the
    // one added must wait for the next call.
    event->Add(&first, [&] {
        event->Add(&added, &Witness::Hear);
        event->Remove(&second, &Witness::Hear);
    });
    event->Add(&gone, &Witness::Hear);
    event->Add(&second, &Witness::Hear);
    gone.GetObject().Destroy();
    world.Step();
    TakeCalls();

    (*event)(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("second heard"));

    // Destroys the event during its own call. The listener after it must still be reached, so the
    // snapshot has to outlive the event. "added" is heard once although the first listener adds it
    // again, because that second entry comes too late for this snapshot.
    event->Add(&first, [&] { event.reset(); });
    event->Add(&first, &Witness::Hear);
    (*event)(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("added heard", "first heard"));
}

TEST_F(Lifetime, ACallbackCanReplaceItselfWhileItRuns) {
    Action action;
    std::string heard;
    // The word is part of the callable's own state and is read after the assignment has replaced
    // that callable. If the assignment freed the running callable, this would read dead memory.
    action = [&, word = std::string(100, 'x')] {
        action = [&] { heard = "successor"; };
        heard = word;
    };
    action();
    EXPECT_EQ(heard.size(), 100u);
    // Leaves the action empty afterwards.
    action.CallOnce();
    EXPECT_EQ(heard, "successor");
    EXPECT_FALSE(action);
}

TEST_F(Lifetime, ARoutineWaitsInScaledTimeAndStopsWithItsObject) {
    Witness& witness = Make("a");
    const RoutineHandle routine = witness.StartRoutine(witness.Count());
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1"));

    Time::SetScale(2);
    // Half a second at scale 2 is one scaled second, enough for two pauses of 0.5: the notes 2 and
    // 3.
    world.Run(0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a 2", "a 3"));

    // Switching off stops the routine for good; switching on again within the same frame does not
    // resume it.
    witness.GetObject().SetActive(false);
    witness.GetObject().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());

    witness.StartRoutine(witness.Count());
    // The 1 was noted when the routine started. The object is gone after the first frame, before a
    // pause could end, so no 2 follows.
    witness.GetObject().Destroy();
    world.Run(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1", "a destroy"));
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    Object& child = Object::Create("child");
    child.SetPosition({14, 0, 0});

    // The parent's forward points along world X, and the child is 4 units that way. At scale 2
    // this makes 4 / 2 = 2 on the local Z axis, while the child's world direction and scale stay
    // as they were.
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Distance(child.Forward(), Axis::Forward), 1e-4f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.SetPosition({0, 0, 0});
    EXPECT_LT(Distance(child.Position(), {4, 0, 0}), 1e-4f);
    // The local place (0, 0, 2) is kept as it is and becomes the world place, so the child jumps.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(Distance(child.Position(), {0, 0, 2}), 1e-4f);
}

TEST_F(Lifetime, ThoseDestroyedTogetherLeaveTheRestInOrder) {
    std::vector<Object*> roots, children;  // the roots lie in the scene
    for (int i = 0; i < 4; ++i) roots.push_back(&Object::Create("root " + std::to_string(i)));
    for (int i = 0; i < 6; ++i) children.push_back(&Object::Create(std::to_string(i), roots[0]));
    const Ref<Object> grandchild = &Object::Create("grandchild", children[3]);
    // Takes a lone child and two neighbours in one frame, so gaps of both kinds have to close
    // without disturbing the order. Child 3 takes the grandchild along.
    for (const int i : {1, 3, 4}) children[i]->Destroy();
    roots[2]->Destroy();
    world.Step();

    const auto names = [](const Object& parent) {
        std::vector<std::string> names;
        for (const Object* child : parent.Children()) names.push_back(child->Name());
        return names;
    };
    EXPECT_THAT(names(*roots[0]), ElementsAre("0", "2", "5"));
    EXPECT_THAT(names(*roots[0]->Parent()), ElementsAre("root 0", "root 1", "root 3"));
    EXPECT_FALSE(grandchild);
}

// Moves, reads and new parents in a fixed random order, so that any subset of a tree may be stale when one of its
// objects moves. Without rotation or scale a world place is the sum of the local places, exactly.
TEST_F(Lifetime, AWorldPlaceFollowsEveryMoveAboveIt) {
    std::vector<Object*> objects{&Object::Create("0")};
    for (int i = 1; i < 8; ++i) objects.push_back(&Object::Create(std::to_string(i), objects[(i - 1) / 2]));
    const auto expected = [](const Object& object) {
        Vec3 sum(0);
        for (const Object* above = &object; above; above = above->Parent()) sum += above->LocalPosition();
        return sum;
    };

    std::mt19937 random(11);
    const auto pick = [&] { return objects[random() % objects.size()]; };
    for (int step = 0; step < 3000; ++step) {
        Object& object = *pick();
        // Only half of the steps read a place, so several moves can pile up before the next read
        // has to catch up with them.
        switch (random() % 4) {
            case 0: object.SetLocalPosition(Vec3(float(random() % 9), float(random() % 9), 0)); break;
            case 1:
                // A parent from below the object itself would close the tree into a loop.
                if (Object& parent = *pick(); !parent.IsWithin(object) && object.Parent())
                    object.SetParent(&parent, Keep::LocalPose);
                break;
            default: ASSERT_EQ(object.Position(), expected(object)) << object.Path() << " at step " << step;
        }
    }
}

// Components leave and come back in a fixed random order, so that the gaps they leave are sometimes few and sometimes
// many. Each frame updates those that run, once each, in the order they last started running.
TEST_F(Lifetime, UpdatesKeepTheOrderOfStartingWhileComponentsComeAndGo) {
    std::vector<Stepper*> steppers;
    for (int i = 0; i < 12; ++i) steppers.push_back(&Make<Stepper>(std::to_string(i)));
    // Gets the one-time start calls out of the way, as the frames compared below may contain
    // nothing but updates.
    world.Step();
    std::vector<std::string> running;
    for (const Stepper* stepper : steppers) running.push_back(stepper->GetObject().Name() + " update");
    TakeCalls();

    std::mt19937 random(5);
    for (int frame = 0; frame < 200; ++frame) {
        for (int change = int(random() % 4); change > 0; --change) {
            Stepper& stepper = *steppers[random() % steppers.size()];
            const std::string update = stepper.GetObject().Name() + " update";
            // One stepper may be picked twice in a frame. Switched off and on again it still loses
            // its place and moves to the end, just as the list of names does here.
            stepper.SetEnabled(!stepper.IsEnabled());
            if (stepper.IsEnabled()) {
                running.push_back(update);
            } else {
                std::erase(running, update);
            }
        }
        TakeCalls();
        world.Step();
        ASSERT_EQ(TakeCalls(), running) << "in frame " << frame;
    }
}

// Each launch leaves notes, a frame count and an unfinished routine behind, and the second must
// see none of them.
TEST(Launch, StaticStateStartsAfresh) {
    for (int launch = 0; launch < 2; ++launch) {
        World world;
        EXPECT_THAT(PerLaunch<Calls>(), IsEmpty());
        EXPECT_EQ(Time::Frame(), 0);
        auto& stepper = Object::Create("a").AddComponent<Stepper>();
        stepper.StartRoutine(stepper.Count());
        world.Step();
    }
}

}  // namespace
}  // namespace Engine
