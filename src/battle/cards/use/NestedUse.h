#pragma once

#include "battle/cards/Card.h"

namespace Brackwater {

/// A copy of a card template, out of sight and with its data loaded, that another card plays. It goes with this object.
class TemporaryCard {
public:
    explicit TemporaryCard(const Card& prefab);
    TemporaryCard(const TemporaryCard&) = delete;
    TemporaryCard& operator=(const TemporaryCard&) = delete;
    ~TemporaryCard();

    Card* operator->() const { return &_card; }

private:
    Card& _card;
};

/// Marks a card, for as long as this object lives, as playing other cards, so that none of them leads back to it.
class CardInPlay {
public:
    explicit CardInPlay(const Card& card);
    CardInPlay(const CardInPlay&) = delete;
    CardInPlay& operator=(const CardInPlay&) = delete;
    ~CardInPlay();

    /// A card of the same universal key is marked.
    static bool Holds(const Card& card);
};

}  // namespace Brackwater
