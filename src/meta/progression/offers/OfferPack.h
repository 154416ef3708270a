#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

struct CardPiecesOffer {
    std::string cardKey;  // a universal key
    int quantity = 0;

    DESCRIBE(CardPiecesOffer, void, FIELDS(cardKey, quantity))
};

/// A bundle that the store sells once, for a limited time.
class OfferPack : public Asset {
public:
    std::string productId;  // also the stored key that marks it as bought
    std::string timerKey;   // the stored key of its start; without one it never expires
    int offerDuration = 1;  // hours
    int unlockLevel = 1;    // the shown level from which the nav bar advertises it
    int coins = 0;
    int dioramaCoins = 0;
    int tickets = 0;
    int boosters = 0;
    std::vector<CardPiecesOffer> cardPieces;

    DESCRIBE(OfferPack, Asset,
             FIELDS(productId, timerKey, offerDuration, unlockLevel, coins, dioramaCoins, tickets, boosters,
                    cardPieces))
};

}  // namespace Brackwater
