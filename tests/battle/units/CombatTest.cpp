/*
 * Stages small encounters between real units and measures the health they cost. Strike and Shoot
 * bypass the units' own decisions: they set a target on UnitDamage and then trigger the blow or
 * the launch directly, so neither needs aggro. A blow is measured at once, a shot only after the
 * driver has run long enough for its flight. The golem and portal tests start a fight through
 * FightChecker instead and count the units that come of it.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/equipment/ItemData.h"
#include "battle/units/projectiles/Arrow.h"
#include "battle/units/projectiles/Fireball.h"
#include "battle/units/projectiles/UnitBowProjectile.h"
#include "battle/units/projectiles/UnitShot.h"
#include "battle/units/spawning/UnitSpawner.h"
#include "levels/flow/FightChecker.h"

namespace Brackwater {
namespace {

/// A target that is not a unit and that, like a trap, minds who hits it.
class Post : public Component, public IDamageable {
public:
    // Sum of the hits whose sender counted as a unit attack.
    float damageFromUnits = 0;

    // Health is constant here, so the post remains a living target however often it is hit.
    float MaxHP() const override { return 1; }
    float CurrentHP() const override { return 1; }
    void TakeDamage(float damage, const Component* sender) override {
        // The bool serves as a factor: a unit attack of 4 adds 4, any other sender adds 0.
        damageFromUnits += IsUnitAttack(sender) * damage;
    }
    float AdditionalUnitRadius() const override { return 0; }
    Owner GetOwner() const override { return Owner::Enemy; }
    UnitType GetUnitType() const override { return UnitType::Trap; }
    EntityData* GetEntityData() const override { return nullptr; }
    Component& AsComponent() override { return *this; }

    DESCRIBE(Post, Component)
};

class CombatTest : public BattleTest {
protected:
    // MakeDamage takes no target and relies on the one set just before, so the two calls must keep
    // this order.
    static void Strike(Unit& attacker, IDamageable& target) {
        attacker.GetComponent<UnitDamage>()->SetTarget(&target);
        attacker.GetComponent<UnitDamage>()->MakeDamage();
    }

    static void Shoot(Unit& shooter, IDamageable& target) {
        shooter.GetComponent<UnitDamage>()->SetTarget(&target);
        shooter.GetComponent<UnitBowProjectile>()->LaunchProjectile();
    }

    // Fits only units from SpawnDummy, as it counts down from their 1000 health: 998 left means 2
    // lost.
    static float Lost(const Unit& dummy) { return DummyHealth - dummy.CurrentHP(); }
};

TEST_F(CombatTest, ABlowLandsUpToTheRangeAndByTheCatalogue) {
    // The soldier stands at the origin, so z is the distance: 2.5 is still in range, 2.51 is not.
    const auto atRange = SpawnDummy(Owner::Enemy, {0, 0, 2.5f});
    const auto beyond = SpawnDummy(Owner::Enemy, {0, 0, 2.51f});
    const auto wall = Spawn("Enemy/Wall", {0, 0, 3});
    const auto soldier = Spawn("Player/Soldier");
    Strike(*soldier, *atRange);
    Strike(*soldier, *beyond);
    EXPECT_EQ(Lost(*atRange), 1);
    EXPECT_EQ(Lost(*beyond), 0);

    Strike(*Spawn("Player/Chicken"), *wall);
    EXPECT_EQ(wall->CurrentHP(), wall->MaxHP());
    const auto bear = Spawn("Player/Bear");
    Strike(*bear, *wall);
    EXPECT_EQ(wall->MaxHP() - wall->CurrentHP(), bear->Damage() * 2);
}

TEST_F(CombatTest, AnAreaBlowHitsEachFoeOnceAndNoFriend) {
    const auto mammoth = Spawn("Player/Mammoth");
    const auto target = SpawnDummy(Owner::Enemy, {0, 0, 2});
    const auto bystander = SpawnDummy(Owner::Enemy, {2, 0, 0});
    const auto distant = SpawnDummy(Owner::Enemy, {0, 0, 9});
    const auto ally = SpawnDummy(Owner::Player, {-2, 0, 0});

    // A main target out of reach voids the whole blow, even for the bystander 2 away.
    Strike(*mammoth, *distant);
    EXPECT_EQ(Lost(*bystander), 0);

    Strike(*mammoth, *target);
    EXPECT_EQ(Lost(*target), mammoth->Damage());
    EXPECT_EQ(Lost(*bystander), mammoth->Damage());
    EXPECT_EQ(Lost(*distant) + Lost(*ally), 0);
}

TEST_F(CombatTest, AShotHurtsByTheShooterAtLandingOrAtLaunchIfThatHasDied) {
    // From 16 away the flight lasts between 0.3 and 0.6 seconds, which leaves time to change the
    // shooter while the arrow is in the air.
    const auto dummy = SpawnDummy(Owner::Player, {0, 0, 16});
    const auto archer = Spawn("Enemy/Archer");
    Shoot(*archer, *dummy);
    archer->MultiplyDamage(2);
    driver.Wait(0.3);
    EXPECT_EQ(Lost(*dummy), 0);
    driver.Wait(0.3);
    EXPECT_EQ(Lost(*dummy), 2);

    Shoot(*archer, *dummy);
    // Raises the damage from 2 to 20 in flight, but the archer dies before the landing, so the 2
    // of the launch count: 2 + 2 = 4 lost in all.
    archer->MultiplyDamage(10);
    archer->Kill(false);
    driver.Wait(1);
    EXPECT_EQ(Lost(*dummy), 4);
    EXPECT_FALSE(Scenes::FindComponent<UnitShot>());
}

TEST_F(CombatTest, AnAreaShotOfADeadShooterHurtsFoesAndItsOwnTarget) {
    Post& post = Object::Create("post").AddComponent<Post>();
    post.GetObject().SetPosition({0, 0, 16});
    const auto foe = SpawnDummy(Owner::Enemy, {2, 0, 16});
    const auto ally = SpawnDummy(Owner::Player, {-2, 0, 16});
    const auto cannon = Spawn("Player/Cannon");
    const float damage = cannon->Damage();

    Shoot(*cannon, post);
    cannon->Kill(false);
    driver.Wait(1);
    // Would stay 0 if the hit were no longer recognised as a unit attack once the cannon is dead.
    EXPECT_EQ(post.damageFromUnits, damage);
    EXPECT_EQ(Lost(*foe), damage);
    EXPECT_EQ(Lost(*ally), 0);
}

TEST_F(CombatTest, AShotWithoutSpeedIsLoggedAndStillLands) {
    driver.AllowError("has speed 0");
    const LogRecorder log;
    const auto dummy = SpawnDummy(Owner::Enemy, {0, 0, 10});
    const auto soldier = Spawn("Player/Soldier");
    soldier->AddBow(&Template<UnitItem>("Items/Bow"), {&Template("Projectiles/Arrow"), {}, 0});
    Shoot(*soldier, *dummy);
    driver.Wait(1);
    EXPECT_EQ(Lost(*dummy), 1);
    // One error for the whole second, not one a frame.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CombatTest, ACarrierAndItsCopyGetTheirCannonsOnceAndFireOnTheWay) {
    const float baseHealth = Template<Unit>("Units/Player/CannonCarrier").MaxHP();
    const auto carrier = Spawn("Player/CannonCarrier");
    driver.Step(2);
    const Ref<Unit> copy = Factory().CreateUnit(*carrier);
    copy->CopyEquipState(*carrier);
    driver.Step(2);
    // A bonus applied twice would show as 1.5625 times the base.
    EXPECT_EQ(carrier->MaxHP(), baseHealth * 1.25f);
    EXPECT_EQ(copy->MaxHP(), baseHealth * 1.25f);

    const auto dummy = SpawnDummy(Owner::Enemy, {0, 0, 20});
    carrier->EnableAggro();
    driver.Step(2);
    // The carrier dies two frames after its order, yet the full loss of 3 must still reach the
    // dummy.
    carrier->Kill(false);
    driver.Wait(2);
    EXPECT_EQ(Lost(*dummy), 2 * 1.5f);
}

TEST_F(CombatTest, TheCardsProjectilesHurtOnlyFoesAndOnlyInFlight) {
    const Vec3 mark{0, 0, 12};
    const auto foe = SpawnDummy(Owner::Enemy, mark);
    const auto ally = SpawnDummy(Owner::Player, mark);

    Arrow& arrow = Instantiate(Template<Arrow>("Projectiles/VolleyArrow"));
    arrow.SetDamage(2);
    arrow.Launch(mark);
    Fireball& fireball = Instantiate(Template<Fireball>("Projectiles/Fireball"));
    fireball.SetDamage(50);
    fireball.SetRadius(2.5f);
    fireball.Launch(mark);
    driver.Wait(1);

    // Arrives at the mark after both projectiles have landed, so any loss would mean that they
    // still hurt when spent.
    const auto latecomer = SpawnDummy(Owner::Enemy, mark);
    driver.Wait(0.5);
    EXPECT_EQ(Lost(*foe), 52);
    EXPECT_EQ(Lost(*ally) + Lost(*latecomer), 0);
}

TEST_F(CombatTest, AGolemBreaksIntoItsOwnSquadWhichFightsOn) {
    const auto squad = SpawnSquad("Enemy/Golem", 1);
    FightChecker::Current()->StartFight();
    driver.Wait(2);
    squad->KillUnits(1);
    driver.Wait(0.3);

    // The golem was the only member, so the squad survives its death only because the three
    // pebbles join it.
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->SquadSize(), 3);
    for (const Unit* pebble : squad->Units()) EXPECT_TRUE(pebble->IsAggressive());
}

TEST_F(CombatTest, APortalKeepsOneBeatUntilItDies) {
    const auto portal = Spawn("Player/Portal");
    UnitSpawner& spawner = *portal->GetComponent<UnitSpawner>();
    driver.Step();
    spawner.StartSpawn();
    spawner.StopSpawn();
    FightChecker::Current()->StartFight();
    // Two starts of the fight on top of a start and a stop by hand must still leave a single beat:
    // the portal and two spawned units after 5 seconds. A second beat would add more.
    FightChecker::Current()->StartFight();
    driver.Wait(5);
    ASSERT_EQ(Registry().PlayerUnits().size(), 3u);
    EXPECT_TRUE(Registry().PlayerUnits().back()->IsAggressive());

    portal->TakeDamage(999);
    // A dead portal must ignore the order, so the count only drops from 3 to 2.
    spawner.StartSpawn();
    driver.Wait(5);
    EXPECT_EQ(Registry().PlayerUnits().size(), 2u);
}

}  // namespace
}  // namespace Brackwater
