/*
 * Holds the data of one catalogue variant: its cards sorted into lists, and the recipes, upgrades
 * and damage rules between them. `EntitiesRegistry` keeps a reference to one such asset and hands
 * out its lists, beside lookup maps of its own. The small structs are the rows of those lists.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "game/catalogue/CardUpgradeRules.h"
#include "game/catalogue/UnitType.h"

namespace Brackwater {

class BaseBooster;
class Card;
class IngameMergeRule;

/// The damage multiplier of a target that the attacker cannot hurt.
inline constexpr float ImmuneMultiplier = -1;

/// A card of the collection.
struct CardData {
    Ref<Card> card;
    bool rvOnly = false;  // unlocked only by a rewarded video

    DESCRIBE(CardData, void, FIELDS(card, rvOnly))
};

// One entry serves both orders of the pair, since `GetResultFromMerge` takes the two cards in
// either order.
struct MergeRecipe {
    Ref<Card> first;
    Ref<Card> second;
    Ref<Card> result;

    DESCRIBE(MergeRecipe, void, FIELDS(first, second, result))
};

struct DeckSlotPreset {
    std::string name;
    std::vector<Ref<Card>> cards;

    DESCRIBE(DeckSlotPreset, void, FIELDS(name, cards))
};

struct DamageByType {
    UnitType damageableType = UnitType::Default;
    // A factor, not an amount: 1 leaves the damage as it is and 2 doubles it, while
    // `ImmuneMultiplier` (-1) is a marker and not a number to multiply by.
    float damage = 1;

    DESCRIBE(DamageByType, void, FIELDS(damageableType, damage))
};

struct DamageByTypeRules {
    UnitType attackerType = UnitType::Default;
    std::vector<DamageByType> rules;

    DESCRIBE(DamageByTypeRules, void, FIELDS(attackerType, rules))
};

struct DamageByKey {
    Symbol damageableKey;
    float damage = 1;

    DESCRIBE(DamageByKey, void, FIELDS(damageableKey, damage))
};

// The same shape as `DamageByTypeRules`, but for single entities named by key, where a type covers
// a whole class.
struct DamageByKeyRules {
    Symbol attackerKey;
    std::vector<DamageByKey> rules;

    DESCRIBE(DamageByKeyRules, void, FIELDS(attackerKey, rules))
};

/// One variant of the catalogue.
class EntitiesRegistryData : public Asset {
public:
    Ref<Card> unknownCard;
    Ref<Card> randomCard;
    std::vector<Ref<Card>> allCards;     // those that none of the next three lists holds
    std::vector<Ref<Card>> mergedCards;  // these come only from merging
    std::vector<CardData> collectionCards;
    std::vector<Ref<Card>> randomCards;
    std::vector<Ref<BaseBooster>> randomBoosters;
    std::vector<Ref<BaseBooster>> presetBoosters;
    std::vector<MergeRecipe> mergeRecipes;
    std::vector<DeckSlotPreset> bestDeckCards;
    std::vector<CardUpgradeRules> cardUpgrades;
    std::vector<Ref<IngameMergeRule>> ingameMergeRules;
    std::vector<DamageByTypeRules> damagesByTypes;
    std::vector<DamageByKeyRules> damagesByKeys;

    DESCRIBE(EntitiesRegistryData, Asset,
             FIELDS(unknownCard, randomCard, allCards, mergedCards, collectionCards, randomCards, randomBoosters,
                    presetBoosters, mergeRecipes, bestDeckCards, cardUpgrades, ingameMergeRules, damagesByTypes,
                    damagesByKeys))
};

}  // namespace Brackwater
