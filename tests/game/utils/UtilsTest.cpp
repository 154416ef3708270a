/*
 * Covers three small helpers on the bare framework, without launching the game: the unit level
 * formula, the object factory and the trigger that passes on collider contacts. Callbacks leave
 * their words in a shared trace, and Frame runs a frame and returns what was noted.
 */
#include "game/utils/Utils.h"

#include "framework/FrameworkTest.h"
#include "framework/entities/RookEntity.h"
#include "game/utils/ObjectFactory.h"
#include "game/utils/Trigger.h"

namespace Brackwater {
namespace {

using UtilsTest = FrameworkTest;

TEST_F(UtilsTest, TheUnitLevelRoundsUpInSinglePrecision) {
    // The results fit ten times the sum, rounded up: 3.2 + 1.5 gives 47 and 0.15 gives 2. In
    // double precision 3.2f lies slightly above 3.2, and the same sum would round up to 48.
    EXPECT_EQ(Utils::GetUnitLevel(3.2f, 1.5f), 47);
    EXPECT_EQ(Utils::GetUnitLevel(0.1f, 0), 1);
    EXPECT_EQ(Utils::GetUnitLevel(0.15f, 0), 2);
}

TEST_F(UtilsTest, TheFactorySearchesChildrenAndReportsAMissingTemplate) {
    // The component sits on a child of the template, so the object found is "core" and not the
    // root.
    EXPECT_EQ(ObjectFactory::Create<RookEntity>("Test/Rock")->GetObject().Name(), "core");
    ObjectFactory::CreateAsync<RookEntity>(&owner, "Test/None",
                                           [this](RookEntity* made) { trace = made ? "made" : "none"; });
    // The callback still runs for a missing template, with null, and exactly once in the two
    // frames.
    EXPECT_EQ(Frame() + Frame(), "none");
    ExpectError("Can't create `Test/None` prefab.");
}

TEST_F(UtilsTest, ATriggerRelaysContactsOnlyWhileEnabled) {
    Object& zone = Object::Create("zone");
    auto& collider = zone.AddComponent<SphereCollider>();
    // Nothing in the test enables the collider again, so the contacts heard below show that the
    // trigger does it.
    collider.SetEnabled(false);
    collider.isTrigger = true;
    auto& trigger = zone.AddComponent<Trigger>();
    trigger.OnTriggerEntered.Add(&owner, Note("enter "));
    trigger.OnTriggerStaying.Add(&owner, Note("stay "));
    trigger.OnTriggerExited.Add(&owner, Note("exit "));
    Object& visitor = Object::Create("visitor");
    visitor.AddComponent<SphereCollider>();

    // A frame may add more than one "stay", so only the beginning is fixed.
    EXPECT_THAT(Frame(), testing::StartsWith("enter stay "));
    trigger.SetEnabled(false);
    // Disabling is silent: no exit is reported, though the visitor has not moved. Enabling again
    // counts as a new entry.
    EXPECT_EQ(Frame(), "");
    trigger.SetEnabled(true);
    EXPECT_THAT(Frame(), testing::StartsWith("enter "));
    visitor.SetPosition({9, 0, 0});
    EXPECT_EQ(Frame(), "exit ");
}

}  // namespace
}  // namespace Brackwater
