/*
 * Lets one card play others: a hidden copy of a template lives as long as its C++ object, and a
 * list of keys for the whole launch tells which cards are being played.
 */
#include "battle/cards/use/NestedUse.h"

#include "battle/cards/hand/CardsSystem.h"
#include "engine/core/Instantiate.h"
#include "framework/core/RookEngine.h"

namespace Brackwater {
namespace {

struct CardsInPlay {
    std::vector<std::string> keys;
};

}  // namespace

TemporaryCard::TemporaryCard(const Card& prefab)
    : _card(Instantiate(prefab, &The<CardsSystem>().InvisibleContainer())) {
    _card.LoadData();
}

TemporaryCard::~TemporaryCard() {
    _card.GetObject().Destroy();
}

CardInPlay::CardInPlay(const Card& card) {
    PerLaunch<CardsInPlay>().keys.push_back(card.UniversalKey());
}

CardInPlay::~CardInPlay() {
    // Removes the newest key, so marks must end in the reverse order of their creation, as local
    // objects do.
    PerLaunch<CardsInPlay>().keys.pop_back();
}

bool CardInPlay::Holds(const Card& card) {
    return std::ranges::count(PerLaunch<CardsInPlay>().keys, card.UniversalKey()) > 0;
}

}  // namespace Brackwater
