/*
 * Moves cards from the collection into the player's hand and settles their price. Use sends a free
 * card straight to UseCard, a rewarded-only one through RentCard, and a consumable without spare
 * copies to BuyCopies. UseCard either places the card at once or makes the hand shake until a tap
 * names the card to give up; both ways end in Place, which saves and then charges what RentCard
 * left pending. The pending fields and the shaking flag therefore live across calls, and EndWait
 * clears them. The random and best decks start with EndWait and fill slots through Place as well.
 */
#include "meta/collection/screen/DeckEditor.h"

#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/cards/scripted/GenericMergedCard.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/host/StoredSettings.h"
#include "game/analytics/StatsWrapper.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/kit/payment/Payment.h"

namespace Brackwater {
namespace {

constexpr int FilledSlots = 3;  // by the random and the best deck
constexpr int CopiesPerPurchase = 2;

std::string BestCardKey(int slot) {
    return fmt::format("bestCard{}", slot);
}

bool HasFreeSlot() {
    const LevelContainer* level = LevelContainer::Instance();
    const CardsSpawner* dealer = level ? level->cardsSpawner.Get() : nullptr;
    // A hand of 5 cards with 2 random ones leaves 3 slots to the player. Without a level or its
    // dealer, FilledSlots stands in.
    const int slots = dealer ? dealer->totalCardsCount - dealer->randomCardsCount : FilledSlots;
    return The<CardsSystem>().GetCardsCountWithoutRandomsAndUnknowns() < slots;
}

void SpendGems(int gems) {
    Saved().gems -= gems;
    The<SaveSystem>().Save();
    The<InGameController>().SetGems(float(Saved().gems));
}

void PayByTicketOrVideo(Callback<int> onPaid) {
    Payment{.place = RewardPlace::UseCardInCollection, .onPaid = std::move(onPaid)}.Pay();
}

}  // namespace

int SpareCopies(const Card& card) {
    // Owning 3 copies with 1 in the hand leaves 2.
    return Inventory::GetItems(*card.entityData) - The<CardsSystem>().GetCardsCount(card.UniversalKey());
}

int GemPrice(const Card& card) {
    // A negative cost counts as 0, and so does every cost while the gem currency is off.
    return Remote().GemCurrency.IsEnabled ? std::max(card.gemCost, 0) : 0;
}

bool IsFreeToUse(const UpgradeableCardContainer& tile) {
    const Card& card = *tile.AssignedCard();
    // A merge result is free before the other rules are asked, so neither the tile's rewarded-only
    // mark nor a lack of copies can make it paid.
    if (card.Is<GenericMergedCard>()) return true;
    return !tile.IsRewardedOnly() && (!card.IsConsumable() || SpareCopies(card) > 0);
}

void DeckEditor::Use(UpgradeableCardContainer& tile) {
    const Card& card = *tile.AssignedCard();
    if (IsFreeToUse(tile)) return UseCard(card);

    StatsWrapper::Track(TrackId::TryUseCardForRV, "card", card.UniversalKey());
    // Too few gems end the attempt here, after it has been counted in the statistics. A price of 0
    // passes on to the ticket or the video.
    if (Saved().gems < GemPrice(card)) return;
    tile.IsRewardedOnly() ? RentCard(card) : BuyCopies(card);
}

void DeckEditor::BuyCopies(const Card& card) {
    // Captures the item's id instead of the card, since the payment may call back later. The
    // copies go to the inventory only; none is placed in the hand.
    const auto grant = [this, item = ItemId(*card.entityData)] {
        Inventory::AddItems(item, CopiesPerPurchase);
        EventPaid();
    };
    if (GemPrice(card) == 0) return PayByTicketOrVideo({this, grant});
    SpendGems(GemPrice(card));
    grant();
}

// Gems and tickets are taken only once the card is in the hand.
void DeckEditor::RentCard(const Card& card) {
    _pendingGemsCount = GemPrice(card);
    // A ticket is set aside only when the card has no gem price, so one use never takes both.
    _isTicketUsePending = _pendingGemsCount == 0 && Saved().tickets > 0;
    if (_pendingGemsCount > 0 || _isTicketUsePending) return UseCard(card);
    PayByTicketOrVideo({&card, [this, &card] { UseCard(card); }});
}

void DeckEditor::UseCard(const Card& card) {
    auto& hand = The<CardsSystem>();
    // A null here means that no unknown card is left to replace, and Place then adds the card to
    // the hand.
    if (HasFreeSlot()) return Place(card, hand.GetFirstUnknownCard());

    _currentCardToUse = &card;
    _waitingForShakingCard = true;
    hand.SetAllCardsInteractible(true).StartShakingDeck(true);
    hand.OnShakingCardClicked.Add(this, &DeckEditor::ShakingCardClickedHandler);
}

void DeckEditor::ShakingCardClickedHandler(Card& handCard) {
    Place(*_currentCardToUse, &handCard);
}

void DeckEditor::Place(const Card& card, Card* replaced) {
    // Comes first, so the hand stops listening for taps before its cards change.
    StopShaking();
    auto& hand = The<CardsSystem>();

    // The template is copied, since the tile's own card wears the tile's look.
    const Card& prefab = *Catalogue().FindCard(card.UniversalKey());
    // The copy starts where the tile's card stands, with the same rotation, before the hand takes
    // it over.
    Card& copy = Instantiate(prefab, card.Position(), card.GetObject().Rotation(), &hand.InvisibleContainer());
    copy.LoadData();
    if (replaced) {
        hand.ReplaceCardWithExisting(*replaced, copy);
        EventCardReplaced(*replaced);
    } else {
        hand.AddExistingCard(copy);
    }
    The<SaveSystem>().Save();
    EventCardPlaced(copy);
    // Last, so a card that never reached the hand costs nothing.
    ChargePending();
}

void DeckEditor::PlaceAt(int slot, const Card& card) {
    const auto& hand = The<CardsSystem>();
    // A slot beyond the cards now in the hand is skipped, not added.
    if (slot < hand.CardsInHand()) Place(card, hand.CurrentCards()[slot]);
}

void DeckEditor::ChargePending() {
    // Nothing is pending for a free card or one already paid for by video, so no payment is
    // announced.
    if (!_isTicketUsePending && _pendingGemsCount == 0) return;
    // Each pending value is cleared as it is read, so a later placement cannot charge it again.
    if (std::exchange(_isTicketUsePending, false)) Payment::SpendTicket();
    if (_pendingGemsCount > 0) SpendGems(std::exchange(_pendingGemsCount, 0));
    EventPaid();
}

void DeckEditor::StopShaking() {
    // Does nothing unless the hand is shaking, which lets Place and EndWait call it every time.
    if (!std::exchange(_waitingForShakingCard, false)) return;
    auto& hand = The<CardsSystem>();
    hand.SetAllCardsInteractible(false).StopShakingDeck();
    hand.OnShakingCardClicked.Remove(this);
}

void DeckEditor::EndWait() {
    StopShaking();
    _isTicketUsePending = false;
    _pendingGemsCount = 0;
}

void DeckEditor::FillAtRandom() {
    EndWait();
    // A copy, because rejected tiles are erased from it and the collection must keep them.
    Tiles candidates = _tiles;
    for (int slot = 0; slot < FilledSlots && !candidates.empty();) {
        const auto drawn = candidates.begin() + Random::Range(0, int(candidates.size()));
        const UpgradeableCardContainer& tile = **drawn;
        // Checked anew on each draw, as a placed tile stays among the candidates and may be drawn
        // again. Each pass drops a candidate or fills a slot, so the loop ends.
        if (tile.TintVisible() || !IsFreeToUse(tile)) {
            candidates.erase(drawn);
        } else {
            PlaceAt(slot++, *tile.AssignedCard());
        }
    }
}

int DeckEditor::BestCardIndex(int slot) const {
    const auto& presets = Catalogue().BestDeckCards();
    if (slot >= int(presets.size())) return -1;
    // Searched from the end, so later cards in a preset win: if the card at 3 is locked and the
    // one at 2 is unlocked, the answer is 2.
    for (int index = int(presets[slot].cards.size()) - 1; index >= 0; --index) {
        const UpgradeableCardContainer* tile = FindTile(_tiles, UniversalKeyOf(presets[slot].cards[index]));
        if (tile && !tile->TintVisible()) return index;
    }
    return -1;
}

void DeckEditor::FillWithBest() {
    EndWait();
    for (int slot = 0; slot < FilledSlots; ++slot) {
        const int index = BestCardIndex(slot);
        if (index < 0) continue;
        StoredSettings::SetInt(BestCardKey(slot), index);
        // The tile is certain to exist, since BestCardIndex returns only an index whose tile it
        // has found.
        PlaceAt(slot,
                *FindTile(_tiles, UniversalKeyOf(Catalogue().BestDeckCards()[slot].cards[index]))->AssignedCard());
    }
}

bool DeckEditor::HasNewBestDeck() const {
    for (int slot = 0; slot < FilledSlots; ++slot) {
        const int index = BestCardIndex(slot);
        // A slot never filled this way reads as -1, so any unlocked card counts as new. With 1
        // stored, unlocking the card at 2 makes the deck new again.
        if (index >= 0 && index != StoredSettings::GetInt(BestCardKey(slot), -1)) return true;
    }
    return false;
}

}  // namespace Brackwater
