#pragma once

#include "battle/cards/Card.h"

namespace Brackwater {

/// Holds a place in the hand, and can never be played.
class PlaceholderCard : public Card {
public:
    bool Use(Vec3, const Targets&, const Targets&, bool) override { return false; }

    DESCRIBE(PlaceholderCard, Card)
};

/// An empty slot, which the player fills from the collection.
class UnknownCard : public PlaceholderCard {
    DESCRIBE(UnknownCard, PlaceholderCard)
};

/// A slot that becomes a random card when the level starts.
class RandomCard : public PlaceholderCard {
    DESCRIBE(RandomCard, PlaceholderCard)
};

}  // namespace Brackwater
