/*
 * Equips, buffs and copies real units, then compares the items they show, their counters, damage
 * and material. ItemsOf reads the items from the unit's object tree, while the counters come from
 * the unit itself, so the two may differ on purpose. Buff instantiates a template below a holder
 * and then registers it with the unit. For a full copy the tests call CreateUnit first and
 * CopyEquipState second.
 */
#include "battle/units/BattleTest.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/buffs/UnitDebuff.h"
#include "battle/units/equipment/ItemData.h"
#include "battle/units/equipment/UnitItemsSettings.h"
#include "battle/units/projectiles/UnitBowProjectile.h"
#include "engine/render/ModelRenderer.h"
#include "game/settings/GameSettings.h"
#include "levels/flow/FightChecker.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentTest : public BattleTest {
protected:
    // The pointer is never null, because Template throws when nothing loads.
    static UnitItem* Item(std::string_view name) { return &Template<UnitItem>(fmt::format("Items/{}", name)); }

    /// The names of the items that the unit shows: sword, bow, shield, helm.
    std::vector<std::string> ItemsOf(const Unit& unit) {
        // Each call advances the game by one frame before it looks, which matters to tests that
        // count frames.
        driver.Step();
        std::vector<std::string> names;
        for (const UnitItem* item : unit.GetObject().GetComponentsInChildren<UnitItem>()) {
            names.push_back(item->GetObject().Name());
        }
        return names;
    }

    // Without a holder the buff hangs on the unit itself; with one, such as the sword, it belongs
    // to that object. The returned Ref turns false once the buff's object is gone, so a test can
    // watch for its end.
    static Ref<UnitBuff> Buff(Unit& unit, std::string_view path, Object* holder = nullptr) {
        UnitBuff& buff = Instantiate(Template<UnitBuff>(path), holder ? holder : &unit.GetObject());
        unit.AddBuff(buff);
        return &buff;
    }

    static Ref<Material> MaterialOf(const Unit& unit) { return unit.GetComponentInChildren<ModelRenderer>()->material; }
};

TEST_F(EquipmentTest, TiersRiseToTheLastAndAnEmptyListIsLogged) {
    const auto soldier = Spawn("Player/Soldier");
    for (int i = 0; i < 6; ++i) soldier->AddMeleeWeapon();
    soldier->AddShield();
    soldier->AddHelm();
    soldier->AddHelm();
    // Six additions stop at the last tier, Sword4, while the counter below goes on to 6.
    EXPECT_THAT(ItemsOf(*soldier), ElementsAre("Sword4", "Shield1", "Helm2"));
    EXPECT_EQ(soldier->SwordsAmount(), 6);

    // With no helm left to pick, the third one must still raise the counter to 3 and log exactly
    // one error.
    GameSettings::Instance()->unitItemsSettings->Helms.clear();
    soldier->AddHelm();
    EXPECT_EQ(soldier->HelmAmount(), 3);
    EXPECT_EQ(driver.TakeUnexpectedErrors().size(), 1u);
}

TEST_F(EquipmentTest, ARangedWeaponDisplacesSwordAndShield) {
    const auto soldier = Spawn("Player/Soldier");
    soldier->EquipItem(ArmorData{Item("Shield2")});
    soldier->EquipItem(MeleeWeaponData{Item("Sword1")});
    // The shield was equipped first but comes second: the order is that of the unit's objects, not
    // of the calls.
    EXPECT_THAT(ItemsOf(*soldier), ElementsAre("Sword1", "Shield2"));

    soldier->EquipItem(RangedWeaponData{.weaponPrefab = Item("Rifle"), .helmPrefab = Item("RifleHat"), .aoeRadius = 2});
    // While the rifle is held, a shield is counted but not shown.
    soldier->AddShield();
    soldier->AddBow(Item("Rifle"), {.effectRadius = 9});
    EXPECT_THAT(ItemsOf(*soldier), ElementsAre("Rifle", "RifleHat"));
    EXPECT_EQ(soldier->ShieldsAmount(), 1);
    EXPECT_EQ(soldier->WeaponTier(), 1);
    EXPECT_EQ(soldier->GetUnitType(), UnitType::Ranged);

    const auto bear = Spawn("Player/Bear");
    bear->CopyWeapons(*soldier);
    EXPECT_THAT(ItemsOf(*bear), ElementsAre("Rifle"));
    // The 2 comes from EquipItem; giving the same rifle again with a radius of 9 has not replaced
    // it.
    EXPECT_EQ(bear->GetComponent<UnitBowProjectile>()->Settings().effectRadius, 2);
}

TEST_F(EquipmentTest, AUnitWithoutHoldersOrSiblingsStillCounts) {
    // Each call up to ResetAllTargets must cope with the parts this unit lacks. The counters and
    // the buff still have to work, although no item can be shown.
    const Ref<Unit> bare = Factory().CreateUnit(Template<Unit>("Battle/BareUnit"));
    bare->AddMeleeWeapon();
    bare->AddHelm();
    bare->EquipItem(RangedWeaponData{Item("Bow")});
    bare->EnableAggro();
    bare->Move({1, 0, 1});
    bare->MultiplySpeed(2);
    bare->AddDebuff(Instantiate(Template<UnitDebuff>("Buffs/Freeze"), &bare->GetObject()));
    Buff(*bare, "Buffs/Fire");
    Registry().ResetAllTargets();

    EXPECT_THAT(ItemsOf(*bare), IsEmpty());
    EXPECT_EQ(bare->HelmAmount(), 1);
    EXPECT_TRUE(bare->IsBowEquipped());
    EXPECT_EQ(bare->Damage(), Template<UnitElementalBuff>("Buffs/Fire").DamageFactor());
    bare->Kill(true);
}

TEST_F(EquipmentTest, ABuffThatDamageEndsIsUndoneOnce) {
    // Uses a dummy because an ordinary soldier, with 3 health, would be left with only 1 after the
    // two hits.
    const auto soldier = SpawnDummy(Owner::Player, {});
    const auto ownMaterial = MaterialOf(*soldier);
    const auto buff = Buff(*soldier, "Battle/FrailFire");
    EXPECT_EQ(soldier->Damage(), 2);
    EXPECT_NE(MaterialOf(*soldier), ownMaterial);

    soldier->TakeDamage(1);
    soldier->TakeDamage(1);
    // The first hit has already ended the buff, so the second hit and this call must change
    // nothing more. Its object lasts until the next frame, which is why the step comes only
    // afterwards.
    soldier->RemoveBuff(*buff);
    EXPECT_THAT(soldier->CurrentBuffs(), IsEmpty());
    EXPECT_EQ(soldier->Damage(), 1);
    EXPECT_EQ(MaterialOf(*soldier), ownMaterial);
    driver.Step();
    EXPECT_FALSE(buff);
}

TEST_F(EquipmentTest, ABuffReplacesOneOfItsClassAndAWeaponBuffEndsWithTheSword) {
    const auto soldier = Spawn("Player/Soldier");
    const float water = Template<UnitElementalBuff>("Buffs/Water").DamageFactor();
    soldier->AddMeleeWeapon();
    Buff(*soldier, "Buffs/Fire");
    Buff(*soldier, "Buffs/WeaponFire", soldier->SwordTransform());
    Buff(*soldier, "Buffs/Water");
    // Three buffs were given, but Water took the place of Fire, while WeaponFire is of another
    // class and stays.
    EXPECT_EQ(soldier->CurrentBuffs().size(), 2u);

    soldier->RemoveSword();
    EXPECT_EQ(soldier->CurrentBuffs().size(), 1u);
    EXPECT_FLOAT_EQ(soldier->Damage(), water);
    // The reset drops back to the base damage of 1 but must keep the factor of a buff that is
    // still active.
    soldier->ResetDamage();
    EXPECT_FLOAT_EQ(soldier->Damage(), water);
}

TEST_F(EquipmentTest, ACopyMadeInMidBounceEqualsItsOriginalAndCanShedItsBuff) {
    const auto original = Spawn("Player/Soldier");
    const auto ownMaterial = MaterialOf(*original);
    original->AddMeleeWeapon();
    original->AddMeleeWeapon();
    original->SetAttackSpeed(2);
    Buff(*original, "Battle/FrailFire");
    driver.Step(4);
    // Adds the third sword right before the copying, so that the copy is taken while the body is
    // still scaled by the bounce.
    original->AddMeleeWeapon();

    const Ref<Unit> copy = Factory().CreateUnit(*original, {.showBuff = true});
    copy->CopyEquipState(*original);
    driver.Wait(1);
    EXPECT_THAT(ItemsOf(*copy), ElementsAre("Sword3"));
    // The copy must settle at full size instead of keeping the scale it was copied at.
    EXPECT_EQ(copy->GetObject().Find("body")->LocalScale(), Vec3(1));
    EXPECT_EQ(copy->CurrentAttackSpeed(), 2);
    EXPECT_EQ(copy->Damage(), 2);

    copy->TakeDamage(1);
    EXPECT_EQ(copy->Damage(), 1);
    // The copy was made from a burning unit, yet it must return to the material from before the
    // buff, not to the burning one.
    EXPECT_EQ(MaterialOf(*copy), ownMaterial);
    EXPECT_EQ(original->Damage(), 2);
}

TEST_F(EquipmentTest, AForceFieldHoldsUntilSomeSecondsIntoTheFight) {
    const auto soldier = Spawn("Player/Soldier");
    const auto field = Buff(*soldier, "Buffs/ForceField");
    // Waits longer than the 11 seconds allowed below, which shows that the field's time runs only
    // once the fight has begun.
    driver.Wait(20);
    soldier->TakeDamage(1);
    EXPECT_EQ(soldier->CurrentHP(), 3);

    FightChecker::Current()->StartFight();
    ASSERT_TRUE(driver.Until([&] { return !field; }, 11));
    soldier->TakeDamage(1);
    EXPECT_EQ(soldier->CurrentHP(), 2);
}

TEST_F(EquipmentTest, AFrozenUnitStandsUntilItIsHit) {
    const auto enemy = Spawn("Enemy/Soldier", {0, 0, 10});
    // Stands at the origin as the goal, so an enemy that walks lowers its z.
    SpawnDummy(Owner::Player, {});
    enemy->AddDebuff(Instantiate(Template<UnitDebuff>("Buffs/Freeze"), &enemy->GetObject()));
    enemy->EnableAggro();
    driver.Wait(1);
    EXPECT_EQ(enemy->Position().z, 10);

    enemy->TakeDamage(1);
    driver.Wait(1);
    EXPECT_LT(enemy->Position().z, 8);
}

}  // namespace
}  // namespace Brackwater
