/*
 * Puts single units through damage, scaling, upgrades, revival, lifting and badges, and checks the
 * state they end in. Each test spawns its units through the BattleTest fixture, calls them
 * directly, and lets the driver run frames or seconds where movement, animation or removal has to
 * happen. Many expected numbers rest on the soldier's 3 health and change with that template. A
 * handle from Spawn tests false once its object is gone, which is how removal is checked.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/appearance/UnitLevel.h"
#include "battle/units/squads/UnitCell.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/input/UICamera.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"
#include "ui/overlays/health/HealthLevelController.h"

namespace Brackwater {
namespace {

using UnitTest = BattleTest;

TEST_F(UnitTest, EveryTemplateMakesAUnitOfItsSide) {
    for (const Owner side : {Owner::Player, Owner::Enemy}) {
        const auto paths = Resources::List(fmt::format("Units/{}", EnumName(side)));
        // An empty folder would let the loop below pass without checking a single template.
        ASSERT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            const Unit* unit = Factory().CreateUnit(Template<Unit>(path));
            EXPECT_EQ(unit->GetOwner(), side) << path;
            EXPECT_EQ(unit->IsBowEquipped(), unit->GetUnitType() == UnitType::Ranged) << path;
        }
        EXPECT_EQ(Registry().UnitsOf(side).size(), paths.size());
    }
    driver.Wait(1);
}

// From the soldier's 3 health, adding 2 gives 5 and the wound leaves 3. Doubling works on those 3,
// so 6 becomes both current and maximum.
TEST_F(UnitTest, MultiplyingHealthForgetsWoundsAndResettingNeverHeals) {
    const auto unit = Spawn("Player/Soldier");
    unit->AddHealth(2);
    unit->TakeDamage(2);
    unit->MultiplyHealth(2);
    EXPECT_EQ(unit->CurrentHP(), 6);
    EXPECT_EQ(unit->MaxHP(), 6);

    // The base is 3 plus the added 2, so 6 is cut to 5. Another 4 damage leaves 1, and the second
    // reset lowers the maximum to that 1 instead of refilling to 5.
    unit->ResetHealth();
    EXPECT_EQ(unit->MaxHP(), 5);
    unit->TakeDamage(4);
    unit->ResetHealth();
    EXPECT_EQ(unit->MaxHP(), 1);
}

TEST_F(UnitTest, TheRemoteRecordWeakensOnlyEnemiesOfEarlyLevels) {
    struct Case {
        int level;
        const char* factor;
        float enemyHealth;
    };
    // Level 40 is still weakened, 3 / 1.5 = 2, while 41 keeps its 3. A factor of 0 or below is
    // ignored, so it is never used as a divisor.
    for (const Case& c : {Case{40, "1.5", 2}, Case{41, "1.5", 3}, Case{1, "0", 3}, Case{1, "-2", 3}}) {
        Relaunch([&] {
            driver.Store("displayLevelIndex", c.level);
            Play(fmt::format("remote ReducedUnitHealth.IsEnabled true\nremote ReducedUnitHealth.HealthFactor {}",
                             c.factor));
        });
        EXPECT_EQ(Spawn("Enemy/Soldier")->MaxHP(), c.enemyHealth) << c.level << ", " << c.factor;
        EXPECT_EQ(Spawn("Player/Soldier")->MaxHP(), 3);
    }
}

TEST_F(UnitTest, StoredUpgradeLevelsAreHeldToTheirTables) {
    const UpgradeData& upgrades = *GameSettings::Instance()->upgradeData;
    // Both levels lie outside their tables: power has to fall to the last row and income to the
    // first.
    Saved().upgradePowerLevel = 9999;
    Saved().upgradeIncomeLevel = -7;
    const auto soldier = Spawn("Player/Soldier");
    const auto enemy = Spawn("Enemy/Soldier");
    soldier->ApplyUpgrades();
    enemy->ApplyUpgrades();
    driver.Step();

    EXPECT_FLOAT_EQ(soldier->CurrentHP(), 3 + upgrades.PowerUpgrades.back().healthBonusValue);
    EXPECT_TRUE(soldier->GetObject().FindDescendant("armor3")->IsActive());
    EXPECT_EQ(enemy->CurrentHP(), 3);

    const int coins = Saved().coins;
    enemy->TakeDamage(3);
    EXPECT_EQ(Saved().coins - coins, upgrades.IncomeUpgrades.front().value);
    EXPECT_EQ(Saved().coinsEarned, upgrades.IncomeUpgrades.front().value);
}

TEST_F(UnitTest, ScalingIsClampedAndSparesTheSquad) {
    const auto squad = SpawnSquad("Player/Soldier", 2);
    Unit& leader = *squad->Leader();
    const Vec3 cell = squad->Units()[1]->GetUnitCell()->Position();

    // The return value is the factor really applied, 4 instead of 100. The caller has to keep it,
    // since dividing by 100 would not bring the scale back to 1.
    const float applied = leader.MultiplyScale(100);
    EXPECT_EQ(applied, 4);
    // The squad's object hangs under its leader, so the leader's growth would stretch the
    // formation if it were not compensated.
    EXPECT_EQ(squad->GetObject().Parent(), &leader.GetObject());
    EXPECT_LT(Distance(squad->Units()[1]->GetUnitCell()->Position(), cell), 0.001f);

    leader.DivideScale(applied);
    EXPECT_EQ(leader.GetObject().LocalScale(), Vec3(1));
    EXPECT_EQ(leader.MultiplyScale(0.1f), 0.5f);
}

TEST_F(UnitTest, GiantsAndShrunkUnitsExcludeEachOtherAndAreRememberedByKind) {
    const auto dragon = Spawn("Player/Dragon");
    const float damage = dragon->Damage();
    dragon->TurnToGiant(2, 3, 2);
    dragon->Shrink(2, 2, 2);
    // Falls back to the base with the giant's factor of 3 still applied, not to the bare base.
    dragon->ResetDamage();
    driver.Wait(1);

    EXPECT_FALSE(dragon->IsShrinked());
    EXPECT_EQ(dragon->Damage(), damage * 3);
    EXPECT_EQ(dragon->GetObject().LocalScale(), Vec3(2));
    EXPECT_TRUE(driver.Stored("giant_Dragon"));
    EXPECT_FALSE(driver.Stored("shrinked_Dragon"));
}

TEST_F(UnitTest, DiesOnceAndAPlayersBodyCanBeRevived) {
    const auto unit = Spawn("Player/Soldier");
    const ModelRenderer& body = *unit->GetComponentInChildren<ModelRenderer>();
    const Ref<Material> ownMaterial = body.material;
    int deaths = 0;
    unit->OnDeath.Add([&](IDamageable&) { ++deaths; });

    unit->TakeDamage(5);
    unit->TakeDamage(5);
    // Halves the maximum without waking the unit or counting a second death; the revival below
    // then starts at 3 / 2 = 1.5.
    unit->DivideHealth(2);  // as an effect that ends on a body does
    driver.Wait(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_NE(body.material, ownMaterial);
    EXPECT_FALSE(unit->GetComponent<Collider>()->IsEnabled());

    ASSERT_TRUE(unit->Revive());
    driver.Wait(2);
    EXPECT_EQ(unit->CurrentHP(), 1.5f);
    EXPECT_EQ(body.material, ownMaterial);
    EXPECT_TRUE(unit->GetComponent<NavAgent>()->IsEnabled());

    const auto enemy = Spawn("Enemy/Soldier");
    enemy->TakeDamage(5);
    EXPECT_FALSE(enemy->Revive());
    driver.Step();
    EXPECT_FALSE(enemy);
}

// The body is told of running only when it changes; a revival makes it forget, and must not leave it standing.
TEST_F(UnitTest, TheBodyRunsWhileTheUnitWalksAlsoAfterARevival) {
    const auto unit = Spawn("Player/Soldier");
    const Symbol run("Run");
    Animator& body = *unit->GetAnimator();
    NavAgent& agent = *unit->GetComponent<NavAgent>();
    driver.Wait(0.2);
    EXPECT_FALSE(body.GetBool(run));

    agent.SetDestination({0, 0, 40});
    driver.Wait(0.5);
    EXPECT_TRUE(body.GetBool(run));
    // Only the animator is revived; the agent walks on. If the animator still remembered having
    // reported the run, the next frame would see no change and Run would stay false.
    unit->GetUnitAnimator()->Revive();
    EXPECT_FALSE(body.GetBool(run));
    driver.Step();
    EXPECT_TRUE(body.GetBool(run));

    agent.Warp(unit->Position());
    driver.Wait(0.5);
    EXPECT_FALSE(body.GetBool(run));
}

TEST_F(UnitTest, ALiftedUnitRisesAndIsRemovedUnlessItDiesFirst) {
    const auto lifted = Spawn("Player/Soldier");
    const auto shot = Spawn("Enemy/Soldier");
    int callbacks = 0;
    lifted->PerformLifting(10, 1, [&] { ++callbacks; });
    shot->PerformLifting(10, 1, [&] { ++callbacks; });
    driver.Wait(0.9);
    EXPECT_GT(lifted->Position().y, 5);

    // Dies 0.9 s into a 1 s lift, so its callback must not come; the one call counted is the other
    // unit's.
    shot->Kill(false);
    driver.Wait(0.2);
    EXPECT_FALSE(lifted);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UnitTest, TheBadgeShowsHealthAndDamage) {
    const auto first = Spawn("Enemy/Soldier");
    first->TakeDamage(1);
    // The numbers fit ten times the sum of health and a damage of 1: 2 + 1 gives 30 and 3 + 1
    // gives 40. Tripling works on the 2 left, so 6 + 1 gives 70.
    EXPECT_EQ(driver.Query("UnitLevel._currentLevel"), "30");
    EXPECT_EQ(driver.Query("UnitLevel._maxLevel"), "40");
    first->MultiplyHealth(3);
    EXPECT_EQ(driver.Query("UnitLevel._maxLevel"), "70");

    // The fill is divided by the maximum.
    first->MultiplyDamage(0);
    first->UnitHealth().SetCurrentHealth(0);
    // With health and damage both at 0, the maximum is held at 1.
    first->GetComponent<UnitLevel>()->Recreate();
    EXPECT_EQ(driver.Query("UnitLevel._maxLevel"), "1");
}

// A badge is moved only when its unit has moved; a new one, as a change of side gives, is put in place at once.
TEST_F(UnitTest, TheBadgeStandsOverTheUnitAsItWalksAndChangesSides) {
    The<HealthLevelController>().Show();  // as the battle does
    const auto unit = Spawn("Enemy/Soldier");
    // Asks for the index on each call, because Recreate gives the unit another badge. Without a
    // badge the result is (-1, -1), off the screen, so the distance checks fail.
    const auto badgeOnScreen = [&] {
        const int index = std::stoi(driver.Query("UnitLevel._healthLevelIndex").value_or("-1"));
        const HealthLevelItem* badge = The<HealthLevelController>().Badge(index);
        return badge ? UICamera::ScreenCenterOf(badge->GetObject()) : Vec2(-1);
    };
    const auto unitOnScreen = [&] {
        return Vec2(Camera::Main()->WorldToScreenPoint(unit->GetObject().FindDescendant("badge")->Position()));
    };
    unit->Move({6, 0, 10});
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        ASSERT_LT(glm::distance(badgeOnScreen(), unitOnScreen()), 1.0f) << "in frame " << frame;
    }

    // Ends the walk, so that the unit's movement cannot be what places the new badge. No frame
    // runs between Recreate and the checks for the same reason.
    unit->GetComponent<NavAgent>()->Warp(unit->Position());
    driver.Step(2);
    const auto before = driver.Query("UnitLevel._healthLevelIndex");
    unit->SetOwner(Owner::Player);
    unit->GetComponent<UnitLevel>()->Recreate();
    EXPECT_NE(driver.Query("UnitLevel._healthLevelIndex"), before) << "a badge of the other side";
    EXPECT_LT(glm::distance(badgeOnScreen(), unitOnScreen()), 1.0f);
}

TEST_F(UnitTest, HealthClampsIgnoresAndStaysDead) {
    Health& health = Object::Create("health").AddComponent<Health>();
    int changes = 0;
    health.OnHealthChanged.Add([&] { ++changes; });

    // This is a different float from the starting 3, but too close to it to count as a change. The
    // 10 below is clamped to 3 and still raises the event.
    health.SetCurrentHealth(3 - 1e-6f);
    EXPECT_EQ(changes, 0);
    health.SetCurrentHealth(10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(health.CurrentHealth(), 3);

    // Lowering the maximum pulls current health down to 2 as well; invincibility then makes the 1
    // go unheard.
    health.SetMaxHealth(2);
    health.SetInvincibilityState(true);
    health.SetCurrentHealth(1);
    EXPECT_EQ(health.CurrentHealth(), 2);

    health.SetInvincibilityState(false);
    health.SetCurrentHealth(-4);
    health.SetCurrentHealth(1);
    EXPECT_EQ(health.CurrentHealth(), 0);
    health.SetHealth(6, 6);
    EXPECT_TRUE(health.IsDead());
}

}  // namespace
}  // namespace Brackwater
