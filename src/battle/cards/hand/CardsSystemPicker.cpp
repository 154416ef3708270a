// The bonus-card picker: a few extra cards at the start of a stage, some free and some for a ticket or a video.
#include "battle/cards/dealing/AvailablePickerCards.h"
#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardsSystem.h"
#include "engine/text/Localization.h"
#include "game/ads/AdWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "levels/screens/offers/BattleOffers.h"
#include "ui/kit/payment/Payment.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

// When true, a video is no way to pay: a rewarded card then needs a ticket.
bool AreTicketsForced() {
    return Remote().OffersAB.forceSkipIts;
}

// Null for a card without a marker, so callers check the result.
CardDiscountContainer* MarkerOf(const Card& card) {
    return card.GetComponentInChildren<CardDiscountContainer>();
}

}  // namespace

// Tells ClosePickerIfExhausted whether more cards are to come. Without it, a picker that has picks
// left but no cards closes at the next Execute.
void CardsSystem::RegisterAvailablePickerCardsInstance(AvailablePickerCards& content) {
    _availablePickerCards = &content;
}

// Sets how many cards may still be picked. It has to come before AddCardPickerCard, which ignores
// cards while the count is zero.
CardsSystem& CardsSystem::SetCardPickerCardsCount(int count) {
    _cardPickerCardsLeft = count;
    GetCardPicker().UpdateHeader(count);
    return *this;
}

CardsSystem& CardsSystem::ShowCardPicker() {
    // The offers come with the first hand of a level, and stay while it is played.
    GetCardPicker().Show(The<InGameRVCardController>().IsActive() || The<InGameRVAddUnitController>().IsActive());
    return *this;
}

CardsSystem& CardsSystem::HideCardPicker() {
    GetCardPicker().Hide();
    return *this;
}

void CardsSystem::AddCardPickerCard(const Card& prefab, bool isRewarded) {
    if (_cardPickerCardsLeft <= 0) return;
    GetCardPicker().AddCard(prefab, isRewarded).OnPick.Add(this, &CardsSystem::HandleCardPicked);
    UpdatePickerMarkers();
}

// A free card is taken at once, a rewarded one costs a ticket if there is one and otherwise a
// video. With no tickets and videos ruled out, the tap does nothing.
void CardsSystem::HandleCardPicked(Card& card, bool isRewarded) {
    if (!isRewarded) {
        PickCard(card);
    } else if (Saved().tickets > 0) {
        Payment::SpendTicket();
        BattleOffers::UpdateVisuals();
        // Spending the ticket can change how the remaining cards are to be paid for, so their
        // markers are refreshed before PickCard, which may empty the picker.
        UpdatePickerMarkers();
        PickCard(card);
    } else if (!AreTicketsForced()) {
        PayWithVideo(card);
    }
}

void CardsSystem::PayWithVideo(Card& card) {
    AdRewarded& video = AdWrapper::Rewarded();
    if (video.IsReady()) {
        // Callbacks of an earlier request are cleared first, so that this video pays for this
        // card.
        video.ClearCallbacks().OnSuccess({&card, [this, &card] { PickCard(card); }});
        video.Show(RewardPlaceTo::String(RewardPlace::RewardedBonusCard));
        return;
    }

    ShowToast(Localization::Translate("popupNotify_advNotReady"));
    if (CardDiscountContainer* marker = MarkerOf(card)) {
        marker->ShowPreloader(true);
        // Only takes the preloader away when a video is ready; the player has to tap the card
        // again to watch it.
        video.EventReady.Add(marker, [marker] { marker->ShowPreloader(false); });
    }
}

void CardsSystem::UpdatePickerMarkers() const {
    for (const Card* card : GetCardPicker().Cards()) {
        if (auto* marker = MarkerOf(*card)) marker->SwitchRewardForTicketsState(Payment::AsksForTicket());
    }
}

void CardsSystem::PickCard(Card& card) {
    // A video may end after the picker has closed.
    const auto& offered = GetCardPicker().Cards();
    if (std::find(offered.begin(), offered.end(), &card) == offered.end()) return;

    GetCardPicker().RemoveCard(card);
    // Forced, so the inventory does not limit what the picker gives.
    AddCard(*card.CachedPrefab(), true);
    // With 2 picks left the header goes to 1 and the picker stays; with 1 left it reaches 0 and
    // closes.
    if (--_cardPickerCardsLeft > 0) {
        GetCardPicker().UpdateHeader(_cardPickerCardsLeft);
    } else {
        ClosePicker();
    }
}

// Unlike Reset, this also makes the hand tappable again. The zero count stops further calls from
// ClosePickerIfExhausted.
void CardsSystem::ClosePicker() {
    _cardPickerCardsLeft = 0;
    HideCardPicker();
    GetCardPicker().Clear();
    SetAllCardsInteractible(true);
}

// Closes a picker that has nothing left to give, so the player is not stuck with it. Without
// tickets and with videos ruled out, rewarded cards do not count, but a single free card keeps it
// open. An empty picker closes too.
void CardsSystem::ClosePickerIfExhausted() {
    if (_cardPickerCardsLeft <= 0 || (_availablePickerCards && _availablePickerCards->HasCardsToShow())) return;

    const bool canPay = Saved().tickets > 0 || !AreTicketsForced();
    const auto canTake = [canPay](const Card* card) { return canPay || !card->IsRewarded(); };
    if (std::ranges::none_of(GetCardPicker().Cards(), canTake)) ClosePicker();
}

}  // namespace Brackwater
