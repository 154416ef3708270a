/*
 * Checks the catalogue of cards and units: damage factors, card lists, merge recipes, upgrade
 * prices and the record of what was seen. Tests make small cards with nothing but a key, write
 * them straight into the loaded catalogue data and then query it. Cards are matched by key rather
 * than by object, so a second card with the same key serves as well as the first.
 */
#include "game/catalogue/EntitiesRegistry.h"

#include "battle/cards/Card.h"
#include "engine/assets/Resources.h"
#include "game/ServicesTest.h"
#include "game/remote/RemoteConfigsLoader.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;

// Has just the two getters that the damage lookup needs, so no real unit has to be spawned.
struct Fighter {
    UnitType type;
    const EntityData* entity;

    UnitType GetUnitType() const { return type; }
    const EntityData* GetEntityData() const { return entity; }
};

class EntitiesRegistryTest : public ServicesTest {
protected:
    EntitiesRegistryTest() { Launch(); }

    /// Switched off, and so as inert as a template.
    static Ref<Card> MakeCard(std::string_view key) {
        EntityData& entity = MakeEntity(key);
        // Switched off before Card is added, so the card is never active.
        entity.GetObject().SetActive(false);
        Card& card = entity.GetObject().AddComponent<Card>();
        card.entityData = &entity;
        return &card;
    }

    // The catalogue hands out its data as const; the cast lets a test edit the loaded data in
    // place.
    static EntitiesRegistryData& Data() { return const_cast<EntitiesRegistryData&>(Catalogue().CurrentData()); }

    static void ChooseVariant(int index) {
        RemoteConfigsLoader::Instance()->EntitiesRegistryAB.switchToEntitesRegistry = index;
        // The index alone changes nothing that is already set up, so the registry is built again
        // from it.
        EntitiesRegistry::Instance()->Reinitialize();
    }
};

TEST_F(EntitiesRegistryTest, DamageIsByTypeTimesByKeyUnlessEitherIsImmune) {
    using enum UnitType;
    const EntityData* knight = &MakeEntity("knight");
    const EntityData* dragon = &MakeEntity("dragon");
    // Melee against Flying gives 0.5, as the row without a target entity shows, and knight against
    // dragon triples it to 1.5. An immunity gives -1 as it is, not multiplied: the Trap row would
    // otherwise be -3. The factors hold in one direction, so the dragon hits the knight at 1.
    const std::tuple<Fighter, Fighter, float> cases[] = {
        {{Melee, knight}, {Flying, dragon}, 1.5f},
        {{Melee, knight}, {Flying, nullptr}, 0.5f},
        {{Melee, knight}, {Flying, &MakeEntity("ghost")}, -1},
        {{Trap, knight}, {Flying, dragon}, -1},
        {{Flying, dragon}, {Melee, knight}, 1},
    };
    for (const auto& [attacker, target, expected] : cases) {
        EXPECT_EQ(Catalogue().GetDamageMultiplier(attacker, target), expected);
    }
}

TEST_F(EntitiesRegistryTest, ListsEachCardOnceAndResolvesTheSavedDeck) {
    const Ref<Card> a = MakeCard("a"), b = MakeCard("b"), c = MakeCard("c"), d = MakeCard("d");
    Data().allCards = {d, MakeCard("a")};
    Data().randomCards = {c, a};
    Data().collectionCards = {{b}};
    Data().mergedCards = {a};
    // Must follow the edits above, since the list of all cards is built here. The key a stands in
    // three of the lists, once as a different card, and still comes out once.
    ChooseVariant(0);
    EXPECT_THAT(Catalogue().AllCards(), ElementsAre(a, b, c, d));

    Saved().SetDeck(std::vector{a, MakeCard("gone"), c});
    // The deck is stored as keys, each followed by a bar. "gone" is in no list, so it stays in the
    // text but is left out when the deck is read.
    EXPECT_EQ(Saved().deck, "a|gone|c|");
    EXPECT_THAT(Saved().GetDeck(), ElementsAre(a, c));
    Saved().SetFirstCardForMerge(b);
    Saved().SetSecondCardForMerge(nullptr);
    EXPECT_EQ(Saved().FirstCardForMerge(), b);
    EXPECT_FALSE(Saved().SecondCardForMerge());
}

TEST_F(EntitiesRegistryTest, RecipesWorkInEitherOrder) {
    const Ref<Card> a = MakeCard("a"), b = MakeCard("b"), c = MakeCard("c"), ab = MakeCard("ab");
    EXPECT_FALSE(Catalogue().GetRandomCardForMerge());
    Data().mergeRecipes = {{a, b, ab}, {c, a, MakeCard("ca")}};
    // The recipe is stored as a with b; here the order is reversed and b is a new card with the
    // same key.
    EXPECT_EQ(Catalogue().GetResultFromMerge(MakeCard("b"), a), ab);
    EXPECT_FALSE(Catalogue().GetResultFromMerge(b, c));
    EXPECT_FALSE(Catalogue().GetRandomCardForMerge(ab));

    std::set<std::string> partners;
    // a comes first in one recipe and second in the other, so both partners must turn up; fifty
    // draws make missing one very unlikely.
    for (int i = 0; i < 50; ++i) partners.insert(UniversalKeyOf(Catalogue().GetRandomCardForMerge(a)));
    EXPECT_THAT(partners, ElementsAre("b", "c"));
}

TEST_F(EntitiesRegistryTest, TheRemoteRecordsChooseTheVariantAndScaleItsPrices) {
    ChooseVariant(1);
    const CardUpgradeRules rules = *Catalogue().FindUpgradeRules("knight");
    EXPECT_EQ(rules.GetPriceForLevel(3), 200);
    // Set after the rules were copied out, so it can affect them only if they look it up at each
    // call.
    RemoteConfigsLoader::Instance()->BoostersAB.upgradeCostMultiplier = 1.5f;
    EXPECT_EQ(rules.GetDuplicatesCostForLevel(1), 4);

    ChooseVariant(2);
    EXPECT_EQ(Catalogue().FindUpgradeRules("knight"), nullptr);
    EXPECT_TRUE(log.Contains("There is no catalogue 2"));
}

TEST_F(EntitiesRegistryTest, RemembersWhatWasSeen) {
    EntityData& knight = MakeEntity("knight", EntityKind::Unit);
    knight.owner = Owner::Player;
    EXPECT_FALSE(EntitiesRegistry::IsEntityUsed(knight, {}, "2"));
    // Returns whether the entity was seen before, hence false, and records it. The next line finds
    // it under a key joined from kind, owner, universal key and the given suffix.
    EXPECT_FALSE(EntitiesRegistry::SaveUsedEntity(knight, {}, "2"));
    EXPECT_TRUE(EntitiesRegistry::SaveUsedKey("Unit_Player_knight_2"));
}

TEST_F(EntitiesRegistryTest, OnlyACardOfAnOldKindIsLogged) {
    EntitiesRegistry::CheckCard(Resources::Load<Card>("Cards/Weapons/Swords"), "test");
    // Has to come before the plain card is checked, because the log keeps its earlier lines.
    EXPECT_FALSE(log.Contains("OLD CARD"));
    EntitiesRegistry::CheckCard(MakeCard("plain"), "test");
    EXPECT_TRUE(log.Contains("OLD CARD from test: plain"));
}

}  // namespace
}  // namespace Brackwater
