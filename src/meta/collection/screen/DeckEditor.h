#pragma once

#include "meta/collection/screen/CardsGroupContainer.h"

namespace Brackwater {

/// The player's copies of a card, less those in the hand.
int SpareCopies(const Card& card);

/// What a paid use of the card costs in gems; 0 when a ticket or a video pays for it.
int GemPrice(const Card& card);
bool IsFreeToUse(const UpgradeableCardContainer& tile);

/// Puts the cards of the collection's tiles into the hand, and takes what that costs. When the player's slots are full
/// the hand shakes, and the editor waits for a tap on the card to replace.
class DeckEditor : public Referable {
public:
    explicit DeckEditor(const Tiles& tiles) : _tiles(tiles) {}

    /// A card has left the hand, or has joined it.
    Event<const Card&> EventCardReplaced;
    Event<const Card&> EventCardPlaced;

    /// Gems, a ticket or a video have paid for a use or for copies.
    Event<> EventPaid;

    /// A consumable card without a spare copy is not placed: it is bought.
    void Use(UpgradeableCardContainer& tile);

    /// The waiting card stays out of the hand, and is not charged for.
    void EndWait();

    /// These leave a slot as it is when they have no card for it.
    void FillAtRandom();
    void FillWithBest();

    /// The best deck is not the one that the player last took.
    bool HasNewBestDeck() const;

private:
    void BuyCopies(const Card& card);
    void RentCard(const Card& card);
    void UseCard(const Card& card);
    void ShakingCardClickedHandler(Card& handCard);
    void Place(const Card& card, Card* replaced);
    void PlaceAt(int slot, const Card& card);
    void StopShaking();
    void ChargePending();

    /// Within the slot's preset; -1 when none of its cards is unlocked.
    int BestCardIndex(int slot) const;

    const Tiles& _tiles;
    Ref<const Card> _currentCardToUse;
    bool _waitingForShakingCard = false;
    bool _isTicketUsePending = false;
    int _pendingGemsCount = 0;
};

}  // namespace Brackwater
