/*
 * Keeps cards as text keys and finds them again through the catalogue. The deck and the two merge
 * slots are fields of the record, so changing them touches memory only until the next save, while
 * upgrade levels bypass the record and go straight to the stored settings.
 */
#include "game/save/SaveBox.h"

#include "engine/host/StoredSettings.h"
#include "framework/utils/RookEnum.h"
#include "game/catalogue/EntitiesRegistry.h"

namespace Brackwater {
namespace {

constexpr char DeckSeparator = '|';

// The power upgrade is stored under "cardUpgrade" and not under its enum name; changing that text
// would lose the levels already stored.
std::string UpgradeKey(const EntityData& card, CardUpgradeKind kind) {
    return card.GetKey(false, false,
                       kind == CardUpgradeKind::CardPowerUpgrade ? "cardUpgrade" : RookEnum::ToString(kind));
}

}  // namespace

int SaveBox::GetCardUpgrade(const EntityData& card, CardUpgradeKind kind) const {
    // Reading holds the level between 0 and maxLevel - 1: with a maxLevel of 5, a stored 9 reads
    // as 4 and a stored -2 as 0.
    const int level = std::max(StoredSettings::GetInt(UpgradeKey(card, kind)), 0);
    const CardUpgradeRules* rules = Catalogue().FindUpgradeRules(card.UniversalKey());
    return std::min(level, (rules ? rules->maxLevel : CardUpgradeRules().maxLevel) - 1);
}

void SaveBox::SetCardUpgrade(const EntityData& card, CardUpgradeKind kind, int level) {
    StoredSettings::SetInt(UpgradeKey(card, kind), level);
}

int SaveBox::AddCardUpgrade(const EntityData& card, CardUpgradeKind kind, int addValue) {
    // Counts on from the level as held to its range, not from the raw stored number.
    const int level = GetCardUpgrade(card, kind) + addValue;
    SetCardUpgrade(card, kind, level);
    return level;
}

void SaveBox::SetDeck(std::span<const Ref<Card>> cards) {
    deck.clear();
    for (const Ref<Card>& card : cards) deck += UniversalKeyOf(card) + DeckSeparator;
}

std::vector<Ref<Card>> SaveBox::GetDeck() const {
    std::vector<std::string> keys = Split(deck, DeckSeparator);
    // SetDeck puts a separator after each key, so "a|b|" ends in an empty piece that is no key.
    keys.pop_back();
    std::vector<Ref<Card>> cards;
    for (const std::string& key : keys) {
        if (const Ref<Card> card = Catalogue().FindCard(key)) cards.push_back(card);
    }
    return cards;
}

bool SaveBox::HasSavedDeck() const {
    return StoredSettings::HasKey("deck");
}

Ref<Card> SaveBox::FirstCardForMerge() const {
    return Catalogue().FindCard(merge_firstCard);
}

Ref<Card> SaveBox::SecondCardForMerge() const {
    return Catalogue().FindCard(merge_SecondCard);
}

void SaveBox::SetFirstCardForMerge(Ref<Card> card) {
    merge_firstCard = UniversalKeyOf(card);
}

void SaveBox::SetSecondCardForMerge(Ref<Card> card) {
    merge_SecondCard = UniversalKeyOf(card);
}

}  // namespace Brackwater
