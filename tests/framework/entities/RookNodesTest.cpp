/*
 * Checks that the engine's node lists follow the entities: added by hierarchy or singly, removed,
 * destroyed, or changed in their components. Make builds entities that carry a Wheel, and Listed
 * reads the names back from the list in order.
 */
#include "framework/entities/RookNodes.h"

#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

struct Wheel : Component {
    DESCRIBE(Wheel, Component)
};

struct Motor : Component {
    DESCRIBE(Motor, Component)
};

// Needs both components, so an entity from Make matches it only after a Motor is added.
struct CarNode : RookNode<Wheel, Motor> {};

class RookNodesTest : public FrameworkTest {
protected:
    static RookEntity& Make(std::string name, Object& parent) {
        Object& object = Object::Create(std::move(name), &parent);
        object.AddComponent<Wheel>();
        return object.AddComponent<RookEntity>();
    }

    static std::string Listed() {
        std::string names;
        for (int i = 0; i < Wheels().Count(); ++i) names += Wheels()[i].Component1().GetObject().Name();
        return names;
    }

    static RookNodeList<RookNode<Wheel>>& Wheels() { return RookEngine::GetNodes<RookNode<Wheel>>(); }

    Object& stage = Object::Create("Stage");
};

// `y` is active itself but sits under the inactive `x`, so both are passed over. Adding `a` again
// gives no second node. Removal, unlike addition, also reaches inactive objects, or `a` and its
// child `b` would stay listed.
TEST_F(RookNodesTest, AddsWhatIsActiveAndRemovesAll) {
    RookEntity& a = Make("a", stage);
    Make("b", a.GetObject());
    Object& hidden = Make("x", stage).GetObject();
    Make("y", hidden);
    hidden.SetActive(false);
    Make("c", stage);

    RookEngine::AddEntitiesFromHierarchy("Stage");
    RookEngine::AddEntity(a);
    EXPECT_EQ(Listed(), "abc");

    a.GetObject().SetActive(false);
    RookEngine::RemoveEntitiesFromHierarchy("Stage");
    EXPECT_EQ(Listed(), "");
    EXPECT_FALSE(a.IsAddedToEngine());

    RookEngine::AddEntitiesFromHierarchy("Nowhere");
    ExpectError("Can't find `Nowhere` object on scene.");
}

// The handler writes the count it sees: 0 on addition, as the node is not in the list yet, and 1
// on removal, as it is still there. Removing a node that was never listed raises no event.
TEST_F(RookNodesTest, EventsComeBeforeTheChangeAndADestroyedEntityLeaves) {
    const auto note = [this](RookNode<Wheel>& node) {
        trace += node.Get<Wheel>().GetObject().Name() + std::to_string(Wheels().Count());
    };
    Wheels().EventNodeAdded.Add(note);
    Wheels().EventNodeRemoved.Add(note);
    RookEntity& entity = Make("a", stage);
    RookEngine::AddEntity(entity);
    Wheels().Remove(std::make_shared<RookNode<Wheel>>());
    EXPECT_EQ(trace, "a0");

    entity.GetObject().Destroy();
    EXPECT_EQ(Frame(), "a1");
    EXPECT_EQ(Wheels().Count(), 0);
}

TEST_F(RookNodesTest, FollowsComponentsChangedThroughTheEntity) {
    const auto& cars = RookEngine::GetNodes<CarNode>();
    RookEntity& entity = Make("a", stage);
    RookEngine::AddEntity(entity);
    EXPECT_EQ(cars.Count(), 0);

    const Motor& motor = entity.Add<Motor>();
    ASSERT_EQ(cars.Count(), 1);
    EXPECT_EQ(&cars[0].Get<Motor>(), &motor);

    entity.Remove<Motor>();
    EXPECT_EQ(cars.Count(), 0);
    EXPECT_EQ(Listed(), "a");
}

// Both the removal of `a` and the addition of `b` are held back until the unlock, then applied
// together.
TEST_F(RookNodesTest, ALockedListKeepsItsNodesAsTheyWere) {
    RookEntity& a = Make("a", stage);
    RookEngine::AddEntity(a);
    Wheels().Lock();
    RookEngine::RemoveEntity(a);
    RookEngine::AddEntity(Make("b", stage));
    EXPECT_EQ(Listed(), "a");
    Wheels().Unlock();
    EXPECT_EQ(Listed(), "b");
}

}  // namespace
}  // namespace Rookery
