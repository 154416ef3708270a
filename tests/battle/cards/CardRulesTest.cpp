/*
 * Plays cards on a started level and checks what they leave behind: unit strength, squads, labels
 * and projectiles. Most tests spawn units, note their stats, drop a card through the hand and read
 * the same units again; a few call Use on a card template or let a spawner play the cards. A Ref
 * turns false once its object is destroyed, and several checks rest on that. Effects that take
 * time are given a driver.Wait before they are checked.
 */
#include "battle/cards/CardPlayTest.h"
#include "battle/cards/scripted/GenericMergedCard.h"
#include "battle/cards/unified/UnifiedCard.h"
#include "battle/units/combat/EnemyReward.h"
#include "battle/units/projectiles/Arrow.h"
#include "battle/units/projectiles/Fireball.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "engine/ui/layout/UILayout.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"

namespace Brackwater {
namespace {

/// On the fixture's own catalogue.
class CardRulesTest : public CardPlayTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which launches the game and starts the level. The
        // catalogue test at the end uses plain CardPlayTest and so runs without this value.
        driver.remote.Set("EntitiesRegistryAB", "switchToEntitesRegistry", 1);
        CardPlayTest::SetUp();
    }
};

TEST_F(CardRulesTest, WeaponsMultiplyStrength) {
    struct Case {
        std::vector<std::string_view> cards;
        float damageFactor;
        float healthFactor;
    };
    // Factors are totals over all the cards of a case, against the soldier's stats before the
    // first one. Order matters: two armours alone give health 2 * 1.5 = 3, but bows played after
    // them bring it to 1.5, while bows first and then the armours give 1.5 * 1.5 * 1.5 = 3.375. In
    // the same way three swords alone give damage 4.5, yet 3 after a Swords card.
    const Case cases[] = {
        {{"Test/ThreeSwords"}, 2 * 1.5f * 1.5f, 1},
        {{"Test/Swords", "Test/ThreeSwords"}, 2 * 1.5f, 1},
        {{"Test/Bows", "Test/Swords"}, 5.5f, 1.5f},
        {{"Test/Bows", "Test/Swords", "Test/Swords"}, 5.5f * 1.5f, 1.5f},
        {{"Test/Bows", "Test/Bows"}, 3 * 3, 1.5f * 1.5f},
        {{"Test/TwoArmors"}, 1, 2 * 1.5f},
        {{"Test/TwoArmors", "Test/Bows"}, 3, 1.5f},
        {{"Test/Bows", "Test/TwoArmors"}, 3, 1.5f * 1.5f * 1.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.cards));
        const Ref<Unit> soldier = Spawn("Player/Soldier", PlayerPlace);
        const float damage = soldier->Damage();
        const float health = soldier->MaxHP();
        for (const std::string_view card : test.cards) DropCard(card, PlayerPlace);
        EXPECT_FLOAT_EQ(soldier->Damage(), damage * test.damageFactor);
        EXPECT_FLOAT_EQ(soldier->MaxHP(), health * test.healthFactor);
        // Every case spawns at the same place, so a soldier left over would stand under the next
        // case's cards as well.
        ClearField();
    }
}

TEST_F(CardRulesTest, TheSavedLevelStrengthensACard) {
    // The level is saved for the template's entityData before the card is dealt, and the dealt
    // copy has to pick it up: the damage is tripled and the radius is 3.6.
    Saved().SetCardUpgrade(*Template<Card>("Test/Boon").entityData, CardUpgradeKind::CardPowerUpgrade, 2);
    const Ref<Unit> soldier = Spawn("Player/Soldier", PlayerPlace);
    const float damage = soldier->Damage();
    const Ref<Card> card = DropCard("Test/Boon", PlayerPlace);
    EXPECT_FLOAT_EQ(card->UpgradedRadius(), 3.6f);
    EXPECT_EQ(card->UpgradedAffectedUnits(), 1);
    EXPECT_FLOAT_EQ(soldier->Damage(), damage * 3);

    Saved().SetCardUpgrade(*Template<Card>("Cards/Weapons/Swords").entityData, CardUpgradeKind::CardPowerUpgrade, 7);
    const Object& face = Deal("Weapons/Swords")->GetObject();
    EXPECT_TRUE(face.FindDescendant("gold")->IsActive());
    EXPECT_FALSE(face.FindDescendant("silver")->IsActive());
}

TEST_F(CardRulesTest, CardsPrintTheirNumbers) {
    EXPECT_EQ(Deal("Test/Plus")->LabelText(), "+2.5");
    EXPECT_EQ(Deal("Digits/Times2")->LabelText(), "×2");
    EXPECT_EQ(Deal("Digits/Times3")->LabelText(), "×3");
    EXPECT_EQ(Deal("Digits/Minus3")->LabelText(), "-3");
    EXPECT_EQ(Deal("Support/Heal")->LabelText(), "HP\n+50%");
    EXPECT_EQ(Deal("Units/Squad")->SizeText(), "5");
}

TEST_F(CardRulesTest, TheCountOfCopiesStandsUprightInsideTheFace) {
    for (const std::string_view name : {"Animals/Bear", "Digits/Times2", "Merged/IronMammoth"}) {
        SCOPED_TRACE(name);
        const Ref<Card> card = Deal(name);
        card->SetQuantityText(12);
        card->SetQuantityTextVisible(true);
        const Object& badge = card->QuantityTextRansform();
        EXPECT_EQ(badge.LocalRotation(), NoRotation);
        const Vec2 at = badge.LocalPosition();
        // Both corners are shifted by the badge's position alone before they are compared with the
        // face, which holds only while the badge is not rotated, hence the check above. value_or
        // supplies an empty Rect when the badge has no content bounds.
        const Rect own = card->labelQuantity->LocalRect().Union(ContentBounds(badge).value_or(Rect{}));
        const Rect face = card->Widget().LocalRect();
        EXPECT_TRUE(face.Contains(own.min + at) && face.Contains(own.max + at));
    }
}

// Getting past the drop is half of the test, since merges that kept leading back to each other
// would never end. The other half is that the soldier gains neither armour nor swords.
TEST_F(CardRulesTest, AMergeThatLeadsBackToItsCardStops) {
    const Ref<Unit> soldier = Spawn("Player/Soldier", PlayerPlace);
    DropCard("Test/Ping", PlayerPlace);
    EXPECT_EQ(soldier->ArmorTier(), 0);
    EXPECT_EQ(soldier->SwordsAmount(), 0);
}

TEST_F(CardRulesTest, AHeirTakesTheCellAndTheLead) {
    for (const std::string_view card : {"Classic/Mosquito", "Animals/Mosquito"}) {
        const Ref<UnitsSquad> squad = SpawnSquad("Player/Soldier", 1, PlayerPlace);
        // Taken before the drop, since the soldier that holds this cell is about to give way to a
        // mosquito.
        const UnitCell* cell = squad->Leader()->GetUnitCell();
        DropCard(card, PlayerPlace);
        driver.Step();
        ASSERT_TRUE(squad) << card;
        EXPECT_EQ(squad->SquadSize(), 3);
        EXPECT_EQ(squad->Leader()->GetUnitKind(), UnitKind::Mosquito);
        EXPECT_EQ(squad->Leader()->GetUnitCell(), cell);
        // The inherited cell has to count as taken, or the next unit to join could be placed on
        // top of the leader.
        EXPECT_NE(squad->TryGetFreeUnitCell(), cell);
        ClearField();
    }
}

TEST_F(CardRulesTest, AFusedGiantLeadsOnlyItsOwnSquad) {
    const Ref<UnitsSquad> left = SpawnSquad("Player/Soldier", 1, PlayerPlace - Vec3(1, 0, 0));
    const Ref<UnitsSquad> right = SpawnSquad("Player/Soldier", 1, PlayerPlace + Vec3(1, 0, 0));
    const float health = left->Leader()->MaxHP();
    DropCard("PowerUps/Fusion", PlayerPlace);
    driver.Wait(1);

    ASSERT_EQ(Registry().PlayerUnits().size(), 1u);
    const Unit& giant = *Registry().PlayerUnits()[0];
    EXPECT_FLOAT_EQ(giant.MaxHP(), 2 * health);
    EXPECT_TRUE(giant.IsLeader());
    // Exactly one of the two squads survives; which one is left open.
    EXPECT_NE(bool(left), bool(right));
}

TEST_F(CardRulesTest, SquadsRallyToTheLargest) {
    SpawnSquad("Player/Soldier", 2, PlayerPlace - Vec3(4, 0, 0));
    const Ref<UnitsSquad> largest = SpawnSquad("Player/Soldier", 3, PlayerPlace + Vec3(4, 0, 0));
    const Ref<Unit> loner = Spawn("Player/Soldier", PlayerPlace);
    DropCard("Support/Rally", PlayerPlace);
    EXPECT_EQ(largest->SquadSize(), 5);
    EXPECT_EQ(loner->GetUnitsSquad(), nullptr);
}

TEST_F(CardRulesTest, ACharmedUnitJoinsASquadThatMarches) {
    // The cannons are the larger squad by six to one, so a charmed unit that went by size would
    // end up with them instead of the hounds.
    SpawnSquad("Player/Cannon", 6, PlayerPlace);
    const Ref<UnitsSquad> hounds = SpawnSquad("Player/Hound", 1, EmptyPlace);
    const std::vector<Ref<Unit>> foes = SpawnSquad("Enemy/Soldier", 2, EnemyPlace)->Units();
    DropCard("Spells/Charm", EnemyPlace);
    driver.Step();
    for (const Unit* unit : foes) {
        EXPECT_EQ(unit->GetUnitsSquad(), hounds);
        EXPECT_EQ(unit->GetComponent<EnemyReward>(), nullptr);
    }
}

TEST_F(CardRulesTest, WhatIsDroppedBesideTheFieldStandsOnIt) {
    DropCard("Units/Cannon", {11, 0, 20});
    ASSERT_EQ(Registry().PlayerUnits().size(), 1u);
    EXPECT_LE(Registry().PlayerUnits()[0]->Position().x, 8);
}

TEST_F(CardRulesTest, DelayedStepsOutliveTheirCardAndEndWithTheirLevel) {
    SpawnDummy(Owner::Enemy, EnemyPlace);
    const Ref<Card> card = DropCard("Spells/Meteors", EnemyPlace);
    driver.Wait(0.4);
    // The card is already gone while two fireballs exist, so the steps still to come must not
    // depend on the card object.
    EXPECT_FALSE(card);
    EXPECT_EQ(Scenes::FindComponents<Fireball>().size(), 2u);

    SpawnSquad("Player/Soldier", 3, PlayerPlace);
    const Targets soldiers(Registry().PlayerUnits().begin(), Registry().PlayerUnits().end());
    const Targets foes{SpawnDummy(Owner::Enemy, EmptyPlace)};
    for (const auto* name : {"Arrows", "Meteors", "Bubble", "Saucer"}) {
        EXPECT_TRUE(Template<Card>(fmt::format("Cards/Spells/{}", name)).Use(EmptyPlace, {}, foes, true));
    }
    EXPECT_TRUE(Template<Card>("Cards/PowerUps/Fusion").Use(PlayerPlace, soldiers, {}, true));
    driver.Wait(0.2);
    // Proves that something was in flight; without it the empty lists at the end would say
    // nothing.
    EXPECT_FALSE(Scenes::FindComponents<Arrow>().empty());
    LevelContainer::Instance()->GetObject().Destroy();
    // Long enough for steps that outlived the level to show themselves, either as new projectiles
    // or by touching destroyed targets.
    driver.Wait(3);
    EXPECT_TRUE(Scenes::FindComponents<Arrow>().empty());
    EXPECT_TRUE(Scenes::FindComponents<Fireball>().empty());
}

TEST_F(CardRulesTest, ASpawnerPlaysItsCardsOnItsSquad) {
    auto& spawner = Object::Create("spawner", &LevelContainer::Instance()->GetObject()).AddComponent<SquadSpawner>();
    spawner.squadPrefab = &Template<UnitsSquad>("Squads/Trio");
    spawner.unitPrefab = &Template<Unit>("Units/Enemy/Soldier");
    spawner.CardsToUse = {&Template<UnifiedCard>("Test/Boon"), &Template<UnifiedCard>("Cards/Weapons/Swords")};
    driver.Wait(1);

    ASSERT_EQ(Registry().EnemyUnits().size(), 3u);
    for (const Unit* unit : Registry().EnemyUnits()) {
        EXPECT_EQ(unit->SwordsAmount(), 1);
        // Measured against the prefab, since the spawned units are already strengthened: 2 * 1.1
        // makes 2.2 times its damage.
        EXPECT_FLOAT_EQ(unit->Damage(), spawner.unitPrefab->Damage() * 2 * 1.1f);
    }
}

TEST_F(CardPlayTest, TheCatalogueIsConsistent) {
    ASSERT_EQ(Catalogue().BestDeckCards().size(), 3u);
    for (const DeckSlotPreset& slot : Catalogue().BestDeckCards()) {
        for (const Card* card : slot.cards) {
            EXPECT_FALSE(Catalogue().CollectionCardsRegistry().at(card->UniversalKey()).rvOnly);
            EXPECT_FALSE(card->IsConsumable());
        }
    }
    for (const MergeRecipe& recipe : Catalogue().MergeRecipes()) {
        EXPECT_TRUE(recipe.result->Is<GenericMergedCard>());
        EXPECT_TRUE(Catalogue().MergedCardsRegistry().contains(recipe.result->UniversalKey()));
        // Asked with the two ingredients swapped, so a recipe must also be found the other way
        // round.
        EXPECT_EQ(Catalogue().GetResultFromMerge(recipe.second, recipe.first), recipe.result);
    }
    // Upgrades do nothing for any other kind, so they must not be sold for one.
    for (const CardUpgradeRules& rules : Catalogue().CardsUpgrades()) {
        const Card* card = Catalogue().FindCard(rules.universalKey);
        EXPECT_TRUE(card && card->Is<UnifiedCard>()) << rules.universalKey;
    }
}

}  // namespace
}  // namespace Brackwater
