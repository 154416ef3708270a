#pragma once

#include "framework/core/Singleton.h"
#include "game/catalogue/DamageMatrix.h"
#include "game/catalogue/EntityData.h"

namespace Brackwater {

class Unit;

/// The catalogue: every card of the game and the rules between them, in the variant that the remote records choose.
/// Its cards are templates. In the scene it stands after `RemoteConfigsLoader`, which it reads at creation.
class EntitiesRegistry : public Singleton<EntitiesRegistry> {
public:
    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;

    /// Builds everything anew from the chosen variant.
    void Reinitialize();

    const EntitiesRegistryData& CurrentData() const { return *_registryData; }
    Ref<Card> UnknownCard() const { return _registryData->unknownCard; }
    Ref<Card> RandomCard() const { return _registryData->randomCard; }
    const std::vector<Ref<Card>>& MergedCards() const { return _registryData->mergedCards; }
    const std::vector<CardData>& CollectionCards() const { return _registryData->collectionCards; }
    const std::vector<Ref<Card>>& RandomCards() const { return _registryData->randomCards; }
    const std::vector<MergeRecipe>& MergeRecipes() const { return _registryData->mergeRecipes; }
    const std::vector<DeckSlotPreset>& BestDeckCards() const { return _registryData->bestDeckCards; }
    const std::vector<CardUpgradeRules>& CardsUpgrades() const { return _registryData->cardUpgrades; }

    /// Each card once: the merged ones, the collection, the random ones, then the rest.
    const std::vector<Ref<Card>>& AllCards() const { return _allCards; }

    const ByKey<Ref<Card>>& AllCardsRegistry() const { return _allCardsRegistry; }
    const ByKey<Ref<Card>>& MergedCardsRegistry() const { return _mergedCardsRegistry; }
    const ByKey<CardData>& CollectionCardsRegistry() const { return _collectionCardsRegistry; }
    const ByKey<Ref<Card>>& RandomCardsRegistry() const { return _randomCardsRegistry; }
    const ByKey<CardUpgradeRules>& CardsUpgradesRegistry() const { return _cardsUpgradesRegistry; }

    /// These give null for a key that the catalogue does not hold.
    Ref<Card> FindCard(std::string_view universalKey) const;
    const CardUpgradeRules* FindUpgradeRules(std::string_view universalKey) const;

    /// Of anything with a unit type and entity data. `ImmuneMultiplier` means no damage at all.
    float GetDamageMultiplier(const auto& attacker, const auto& target) const {
        return _damageMatrix.Multiplier({attacker.GetUnitType(), attacker.GetEntityData()},
                                        {target.GetUnitType(), target.GetEntityData()});
    }

    /// In either order; null when no recipe joins the two.
    Ref<Card> GetResultFromMerge(Ref<Card> first, Ref<Card> second) const;

    /// The card that is played on this unit in place of `card`; null when no in-battle merge rule applies.
    Ref<Card> TryGetIngameMergeResult(const Card& card, Unit& unit) const;

    /// A partner of that card in some recipe; without a card, any card of any recipe.
    Ref<Card> GetRandomCardForMerge(Ref<Card> previousCard = {}) const;

    Ref<BaseBooster> GetRandomBooster() const;
    std::vector<Ref<BaseBooster>> GetRandomBoosters(int quantity) const;

    /// Marks an entity or a key as seen in the stored settings, and tells whether it had been seen before.
    static bool SaveUsedEntity(const EntityData& entity, std::string_view prefix = {}, std::string_view suffix = {});
    static bool SaveUsedKey(std::string_view key);
    static bool IsEntityUsed(const EntityData& entity, std::string_view prefix = {}, std::string_view suffix = {});

    /// Logs a card that is of none of the current kinds.
    static void CheckCard(Ref<Card> card, std::string_view from);

    DESCRIBE(EntitiesRegistry, Component, FIELDS(_alternativeDatas),
             PROPERTIES(CurrentData, AllCards, CollectionCards, MergedCards, RandomCards))

private:
    void OnBecameInstance() override { Reinitialize(); }
    const EntitiesRegistryData& ChooseData() const;
    void AddToAllCards(Ref<Card> card);

    std::vector<Ref<EntitiesRegistryData>> _alternativeDatas;
    Ref<const EntitiesRegistryData> _registryData;
    std::vector<Ref<Card>> _allCards;
    ByKey<Ref<Card>> _allCardsRegistry;
    ByKey<Ref<Card>> _mergedCardsRegistry;
    ByKey<CardData> _collectionCardsRegistry;
    ByKey<Ref<Card>> _randomCardsRegistry;
    ByKey<CardUpgradeRules> _cardsUpgradesRegistry;
    ByKey<Ref<IngameMergeRule>> _ingameMergeRulesRegistry;
    DamageMatrix _damageMatrix;
};

const EntitiesRegistry& Catalogue();

/// Empty for no card.
const std::string& UniversalKeyOf(Ref<Card> card);

}  // namespace Brackwater
