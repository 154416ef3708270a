/*
 * Checks overlap queries, rays, trigger contacts and debris in a small world that the tests
 * advance by hand. Add places a collider on a layer, and AddTrigger makes a sphere whose listeners
 * write a sign and a name into _heard: + for enter, = for stay, - for exit. Step advances the
 * world and hands over that text, so a test reads the contacts of one step at a time and in their
 * order.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test, public Referable {
protected:
    template <class T = CapsuleCollider>
    static T& Add(std::string name, Vec3 position, Layer layer = Layer::Units) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<T>();
    }

    SphereCollider& AddTrigger(float radius) {
        auto& trigger = Add<SphereCollider>("trigger", {}, Layer::Triggers);
        // The collider is off while its fields are set, so it is switched on with its final shape.
        trigger.SetEnabled(false);
        trigger.isTrigger = true;
        trigger.radius = radius;
        trigger.SetEnabled(true);
        trigger.OnTriggerEnter.Add(this, [this](Collider& other) { _heard.push_back("+" + other.GetObject().Name()); });
        trigger.OnTriggerStay.Add(this, [this](Collider& other) { _heard.push_back("=" + other.GetObject().Name()); });
        trigger.OnTriggerExit.Add(this, [this](Collider& other) { _heard.push_back("-" + other.GetObject().Name()); });
        return trigger;
    }

    /// Runs one physics step and gives the contacts that it raised.
    std::vector<std::string> Step() {
        _world.Step(0.0201f);
        // Taking the list leaves an empty one behind, so contacts don't leak into the next step's
        // result.
        return std::exchange(_heard, {});
    }

    World _world;
    std::vector<std::string> _heard;
};

// Compares the query with a plain loop over the colliders. The vectors are compared as a whole, so
// the query must also return its finds in order of creation.
TEST_F(PhysicsTest, OverlapFindsWhatTestingEveryColliderFinds) {
    const auto anywhere = [] { return Flat(Random::InsideUnitSphere()) * 150.0f; };
    std::vector<Collider*> all;
    for (int i = 0; i < 600; ++i) {
        // Every fourth collider goes on the other layer, which leaves 450 of the 600 for the query
        // to find.
        all.push_back(&Add("unit", anywhere(), i % 4 ? Layer::Units : Layer::Default));
        // Every fiftieth collider is scaled by 30, so large shapes are mixed in whose centres can
        // lie far from the places they reach.
        all.back()->GetObject().SetLocalScale(i % 50 ? Random::Range(0.5f, 4.0f) : 30);
    }
    for (int frame = 0; frame < 20; ++frame) {
        for (Collider* collider : all) collider->GetObject().SetPosition(anywhere());
        Step();
        // Centres lie within 150 of the origin, so two are at most 300 apart and the radius of 500
        // takes in the whole layer.
        for (const float radius : {3.0f, 25.0f, 500.0f}) {
            const Volume sphere = Volume::Sphere(anywhere(), radius);
            std::vector<Collider*> expected;
            std::ranges::copy_if(all, std::back_inserter(expected), [&](Collider* collider) {
                return collider->GetObject().GetLayer() == Layer::Units && sphere.Overlaps(collider->WorldVolume());
            });
            ASSERT_EQ(Physics::OverlapSphere(sphere.center, radius, Layer::Units), expected);
        }
    }
}

// No step runs between the changes and the queries, so switching, adding and moving must show at
// once.
TEST_F(PhysicsTest, OverlapFollowsSwitchingWithinAFrame) {
    Collider& off = Add("off", {});
    Collider& again = Add("again", {});
    ASSERT_EQ(Physics::OverlapSphere({}, 1).size(), 2u);

    off.SetEnabled(false);
    again.SetEnabled(false);
    again.SetEnabled(true);
    Collider& fresh = Add("fresh", {40, 0, 0});
    fresh.GetObject().SetPosition({});
    EXPECT_THAT(Physics::OverlapSphere({}, 1), ElementsAre(&again, &fresh));
}

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOfItsLayers) {
    auto& ground = Add<BoxCollider>("ground", {0, -0.5f, 0}, Layer::Ground);
    ground.size = {100, 1, 100};
    Collider& unit = Add("unit", {0, 1, 1});
    // The ray falls as fast as it advances: it passes through the unit's position at y 1, z 1 and
    // meets the ground's top at z 2. That is 10 times the root of 2, or 14.14, along the ray, just
    // beyond the 14 allowed in the last check.
    const Ray ray{{0, 10, -8}, Normalized({0, -1, 1})};

    EXPECT_EQ(Physics::Raycast(ray, 200).value().collider, &unit);
    EXPECT_LT(Distance(Physics::Raycast(ray, 200, Layer::Ground).value().point, {0, 0, 2}), 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 14, Layer::Ground));
}

TEST_F(PhysicsTest, ATriggerReportsContactsAsItMovesGrowsAndIsSwitched) {
    Add<BoxCollider>("ground", {}, Layer::Ground);
    Add("a", {1, 0, 0});
    Collider& b = Add("b", {5, 0, 0});
    SphereCollider& trigger = AddTrigger(1);
    EXPECT_THAT(Step(), ElementsAre("+a"));

    trigger.radius = 5;
    EXPECT_THAT(Step(), ElementsAre("=a", "+b"));
    // From x 9 with radius 5, a is 8 away and leaves, while b is 4 away and stays.
    trigger.GetObject().SetPosition({9, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("-a", "=b"));

    // Switching off the trigger itself raises no exits and forgets its contacts, so b enters anew
    // later. Switching off the other collider, as at the end, does raise an exit.
    trigger.SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    trigger.SetEnabled(true);
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("+b"));
    b.SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("-b"));
}

TEST_F(PhysicsTest, AListenerMaySwitchOffTheTriggerOrDestroyWhatEntered) {
    const Ref<Collider> first = &Add("a", {});
    Add("b", {});
    SphereCollider& trigger = AddTrigger(1);
    trigger.OnTriggerEnter.Add(this, [&](Collider& other) {
        other.GetObject().Destroy();
        // Runs after Destroy, so the reference must still point to the collider within this step.
        // Were it emptied at once, the trigger would stay on and "+b" would be heard too early.
        if (&other == first) trigger.SetEnabled(false);
    });
    EXPECT_THAT(Step(), ElementsAre("+a"));
    trigger.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("+b"));
    EXPECT_THAT(Step(), IsEmpty());
}

// The speed follows from the force: 3000 / 4 * 0.02 gives 15, which falls off linearly over the
// radius of 10. The door's centre is the root of 5, or 2.236, from the blast, which leaves about
// 11.65.
TEST_F(PhysicsTest, DebrisFliesFromAnExplosionAndComesToLieFlat) {
    const auto addDoor = [](Vec3 position, bool isKinematic) -> Rigidbody& {
        auto& collider = Add<BoxCollider>("door", position, Layer::Debris);
        collider.size = {2, 4, 0.4f};
        auto& body = collider.GetObject().AddComponent<Rigidbody>();
        body.mass = 4;
        body.isKinematic = isKinematic;
        body.AddExplosionForce(3000, {0, 1, 0}, 10);
        return body;
    };
    const Rigidbody& thrown = addDoor({0, 2, 2}, false);
    const Rigidbody& held = addDoor({0, 2, 2}, true);
    // This door is more than 10 from the blast, so it gets no push.
    EXPECT_EQ(addDoor({0, 2, 11}, false).Velocity(), Vec3(0));
    EXPECT_NEAR(Length(thrown.Velocity()), 15 * (1 - std::sqrt(5.0f) / 10), 1e-3f);

    _world.Run(5);
    const Vec3 rest = thrown.Position();
    EXPECT_GT(rest.z, 5);
    // Lying flat, a door 0.4 thick has its centre 0.2 above the floor.
    EXPECT_NEAR(rest.y, 0.2f, 0.05f);
    _world.Run(1);
    // Exact equality: a piece at rest must not creep.
    EXPECT_EQ(thrown.Position(), rest);
    EXPECT_EQ(held.Position(), Vec3(0, 2, 2));
}

TEST_F(PhysicsTest, AnUpturnedPieceThatRestsUprightLandsOnItsBottom) {
    const auto dropUpturned = [](bool restsUpright) -> const Rigidbody& {
        auto& collider = Add<BoxCollider>("roof", {0, 3, 0}, Layer::Debris);
        collider.size = {2.6f, 1.8f, 2.6f};
        // At 170 degrees the piece is only 10 degrees from lying on its top, so the nearest face
        // would leave it upside down. With restsUpright it must turn the long way round, and its
        // centre ends at half its height of 1.8.
        collider.GetObject().SetRotation(Euler({0, 0, 170}));
        auto& body = collider.GetObject().AddComponent<Rigidbody>();
        body.isKinematic = false;
        body.restsUpright = restsUpright;
        return body;
    };
    const Rigidbody& roof = dropUpturned(true);
    const Rigidbody& slab = dropUpturned(false);

    _world.Run(4);
    EXPECT_GT((roof.GetObject().Rotation() * Axis::Up).y, 0.999f);
    EXPECT_NEAR(roof.Position().y, 0.9f, 0.05f);
    EXPECT_LT((slab.GetObject().Rotation() * Axis::Up).y, -0.999f) << "a slab lies on whichever face is nearer";
}

}  // namespace
}  // namespace Engine
