#pragma once

#include "battle/cards/Card.h"

namespace Brackwater {

/// Where a card was let go, and the units of each side that it was aimed at.
struct Drop {
    Vec3 point;
    Targets playerUnits;
    Targets enemyUnits;

    bool HitsNothing() const { return playerUnits.empty() && enemyUnits.empty(); }

    /// The player's first.
    Targets AllUnits() const;
};

/// What becomes of a dropped card.
enum class Verdict {
    Played,
    NeedsUnit,
    NeedsEmptySpace,
    NeedsHuman,
    Returned,  // without a tip, or with one that the card has shown itself
    Eaten,
};

/// True for `Played`. A refusal shows its tip, and hands the card back or eats it.
bool Enforce(Verdict verdict, Card& card);

/// Says whether a card's link to a template is set, and logs an error when it is not.
bool HasTemplate(const Card& card, const void* prefab);

}  // namespace Brackwater
