/*
 * Turns the catalogue chosen by remote config into tables by universal key and answers questions
 * about cards, merges, upgrades and boosters from them. Reinitialize has to run before the
 * lookups, as it sets the data pointer and fills the tables. Cards are matched by universal key
 * and not by reference, so two assets with one key count as the same card. A separate group of
 * methods remembers in StoredSettings which entities have been used.
 */
#include "game/catalogue/EntitiesRegistry.h"

#include "battle/cards/Card.h"
#include "battle/cards/unified/IngameMergeRule.h"
#include "battle/units/Unit.h"
#include "engine/core/Log.h"
#include "engine/host/StoredSettings.h"
#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/utils/ArrayEx.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[EntitiesRegistry]";
constexpr float FirstCardThreshold = 0.4999f;

/// Of two entries with one key, the first stays.
template <class T, class KeyOf>
EntitiesRegistry::ByKey<T> Index(const std::vector<T>& entries, KeyOf keyOf, std::string_view listName) {
    EntitiesRegistry::ByKey<T> index;
    for (const T& entry : entries) {
        const std::string& key = std::invoke(keyOf, entry);
        // The empty check comes first, so an empty key never enters the index. Either fault is
        // only logged, and the rest of the list is still indexed.
        if (key.empty() || !index.emplace(key, entry).second) {
            A::Error(fmt::format("The key `{}` in `{}` is empty or repeated.", key, listName), Tag);
        }
    }
    return index;
}

const std::string& KeyOfRule(const IngameMergeRule* rule) {
    return rule ? rule->cardUnitversalKey : Symbol().Text();
}

/// Null when the recipe does not hold that card.
Ref<Card> PartnerIn(const MergeRecipe& recipe, Ref<Card> card) {
    // The order within a recipe does not matter: for a recipe of bow and fire, bow gives fire and
    // fire gives bow. A recipe of two equal cards gives that card again.
    if (UniversalKeyOf(recipe.first) == UniversalKeyOf(card)) return recipe.second;
    return UniversalKeyOf(recipe.second) == UniversalKeyOf(card) ? recipe.first : Ref<Card>();
}

}  // namespace

// Can run again: the indexes are replaced and the two collections of all cards are cleared first.
// The order of the loops below decides which card keeps a key that occurs in several lists, and
// also the order of _allCards.
void EntitiesRegistry::Reinitialize() {
    const EntitiesRegistryData& data = ChooseData();
    _registryData = &data;

    const auto keyOfEntry = [](const CardData& entry) -> auto& { return UniversalKeyOf(entry.card); };
    _mergedCardsRegistry = Index(data.mergedCards, UniversalKeyOf, "mergedCards");
    _collectionCardsRegistry = Index(data.collectionCards, keyOfEntry, "collectionCards");
    _randomCardsRegistry = Index(data.randomCards, UniversalKeyOf, "randomCards");
    _cardsUpgradesRegistry = Index(data.cardUpgrades, &CardUpgradeRules::universalKey, "cardUpgrades");
    _ingameMergeRulesRegistry = Index(data.ingameMergeRules, KeyOfRule, "ingameMergeRules");
    _damageMatrix = DamageMatrix(data);

    _allCards.clear();
    _allCardsRegistry.clear();
    for (const Ref<Card>& card : data.mergedCards) AddToAllCards(card);
    for (const CardData& entry : data.collectionCards) AddToAllCards(entry.card);
    for (const Ref<Card>& card : data.randomCards) AddToAllCards(card);
    for (const Ref<Card>& card : data.allCards) AddToAllCards(card);
}

// Falls back in two steps: an index outside the list gives the first catalogue, and a null
// catalogue gives an empty per-launch one. That object outlives this call, which matters because
// Reinitialize keeps a pointer to the result.
const EntitiesRegistryData& EntitiesRegistry::ChooseData() const {
    const int index = Remote().EntitiesRegistryAB.switchToEntitesRegistry;
    const bool isListed = ListExtension::HasIndex(_alternativeDatas, index);
    if (!isListed) A::Warning(fmt::format("There is no catalogue {}; using the first.", index), Tag);
    const EntitiesRegistryData* data = isListed ? _alternativeDatas[index] : ListExtension::First(_alternativeDatas);
    return A::Assert(!data, "The scene names no catalogue.", Tag) ? PerLaunch<EntitiesRegistryData>() : *data;
}

// The same card may well be in several lists, so unlike Index this skips a repeated key without an
// error.
void EntitiesRegistry::AddToAllCards(Ref<Card> card) {
    const std::string& key = UniversalKeyOf(card);
    if (!key.empty() && _allCardsRegistry.emplace(key, card).second) _allCards.push_back(card);
}

Ref<Card> EntitiesRegistry::FindCard(std::string_view universalKey) const {
    const auto found = _allCardsRegistry.find(universalKey);
    return found != _allCardsRegistry.end() ? found->second : Ref<Card>();
}

// The pointer leads into the table that Reinitialize replaces, so do not keep it across such a
// call. Null means that the card has no upgrade rules.
const CardUpgradeRules* EntitiesRegistry::FindUpgradeRules(std::string_view universalKey) const {
    const auto found = _cardsUpgradesRegistry.find(universalKey);
    return found != _cardsUpgradesRegistry.end() ? &found->second : nullptr;
}

// The two cards may come in either order, and the first recipe that fits decides. The result is
// empty when none does.
Ref<Card> EntitiesRegistry::GetResultFromMerge(Ref<Card> first, Ref<Card> second) const {
    for (const MergeRecipe& recipe : MergeRecipes()) {
        const Ref<Card> partner = PartnerIn(recipe, first);
        if (partner && UniversalKeyOf(partner) == UniversalKeyOf(second)) return recipe.result;
    }
    return {};
}

Ref<Card> EntitiesRegistry::TryGetIngameMergeResult(const Card& card, Unit& unit) const {
    const auto found = _ingameMergeRulesRegistry.find(card.UniversalKey());
    if (found == _ingameMergeRulesRegistry.end()) return {};
    // Rules are tried in their listed order and the first match ends the search, even if FindCard
    // then knows no card by that key.
    for (const UnitsMatchRules& rules : found->second->matchingRules) {
        if (rules.IsUnitMatching(unit)) return FindCard(rules.resultCardUniversalKey);
    }
    return {};
}

Ref<Card> EntitiesRegistry::GetRandomCardForMerge(Ref<Card> previousCard) const {
    // With nothing to match, either half of a random recipe will do, so the card is sure to have a
    // partner.
    if (!previousCard) {
        const MergeRecipe recipe = ArrayEx::GetRandom(MergeRecipes());
        return Random::Value() > FirstCardThreshold ? recipe.first : recipe.second;
    }
    std::vector<Ref<Card>> partners;
    // A partner is added once for each recipe that it shares with the previous card, so one found
    // in two recipes has two entries in the draw.
    for (const MergeRecipe& recipe : MergeRecipes()) {
        if (const Ref<Card> partner = PartnerIn(recipe, previousCard)) partners.push_back(partner);
    }
    return ArrayEx::GetRandom(partners);
}

Ref<BaseBooster> EntitiesRegistry::GetRandomBooster() const {
    return ArrayEx::GetRandom(_registryData->randomBoosters);
}

// Each draw is independent, so the same booster can come up more than once. A quantity of 80 gives
// 50 boosters, and zero or less gives an empty list.
std::vector<Ref<BaseBooster>> EntitiesRegistry::GetRandomBoosters(int quantity) const {
    constexpr int MostAtOnce = 50;  // each has to be opened by hand, and a remote count can be any number
    std::vector<Ref<BaseBooster>> boosters;
    for (int i = 0; i < std::min(quantity, MostAtOnce); ++i) boosters.push_back(GetRandomBooster());
    return boosters;
}

bool EntitiesRegistry::SaveUsedEntity(const EntityData& entity, std::string_view prefix, std::string_view suffix) {
    return SaveUsedKey(entity.GetKey(true, true, prefix, suffix));
}

// Tells whether the key was already used and marks it in the same step: the first call returns
// false, later ones true.
bool EntitiesRegistry::SaveUsedKey(std::string_view key) {
    if (StoredSettings::HasKey(key)) return true;
    StoredSettings::SetInt(key, 1);
    return false;
}

// Only reads the mark. The prefix and suffix must be those given to SaveUsedEntity, as they are
// part of the key.
bool EntitiesRegistry::IsEntityUsed(const EntityData& entity, std::string_view prefix, std::string_view suffix) {
    return StoredSettings::HasKey(entity.GetKey(true, true, prefix, suffix));
}

void EntitiesRegistry::CheckCard(Ref<Card> card, std::string_view from) {
    constexpr std::string_view CurrentKinds[] = {
        "ReplaceUnitCard",   "EquipArmorCard", "EquipMeleeWeaponCard", "EquipRangedWeaponCard", "SpawnerCard",
        "GenericMergedCard", "EffectCard"};
    if (!card) return;
    // Climbs the base types, so a class derived from a current kind passes as well. A card that
    // matches none is only logged.
    for (const TypeInfo* type = &card->GetType(); type; type = type->base) {
        if (std::ranges::count(CurrentKinds, type->name) > 0) return;
    }
    Log::Info("!!!!!!!!!!!   OLD CARD from {}: {}", from, card->GetObject().Name());
}

const EntitiesRegistry& Catalogue() {
    return *Ref(EntitiesRegistry::Instance());
}

// A null card, or one without entity data, is not dereferenced but gets the key of a default
// Symbol, so lists with gaps can be indexed.
const std::string& UniversalKeyOf(Ref<Card> card) {
    return card && card->entityData ? card->UniversalKey() : Symbol().Text();
}

}  // namespace Brackwater
