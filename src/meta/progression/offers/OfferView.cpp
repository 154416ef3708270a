/*
 * Fills each pack's popup from its data and keeps at most one of them active. A container writes
 * its amounts and card names once, on creation, while the price and the countdown are set from
 * outside. The view forwards the buttons of all containers into its own two events, so a listener
 * asks CurrentOffer which pack was meant.
 */
#include "meta/progression/offers/OfferView.h"

#include "engine/text/Localization.h"
#include "engine/ui/layout/UILayout.h"
#include "ui/kit/NumberText.h"

namespace Brackwater {

void OfferContainer::OnCreate() {
    const OfferPack& pack = *_offerPack;
    // The order must match `_amountLabels`: the four fixed amounts take indices 0 to 3, and the
    // first card takes 4.
    std::vector<int> amounts{pack.coins, pack.dioramaCoins, pack.tickets, pack.boosters};
    for (size_t i = 0; i < pack.cardPieces.size(); ++i) {
        amounts.push_back(pack.cardPieces[i].quantity);
        if (i < _cardNames.size()) _cardNames[i]->SetTerm("card_" + pack.cardPieces[i].cardKey);
    }
    // Pads with zeros or cuts the surplus, so each label has an amount. With two cards and eight
    // labels, the last two get 0 and their tiles are hidden.
    amounts.resize(_amountLabels.size());

    for (size_t i = 0; i < amounts.size(); ++i) {
        _amountLabels[i]->SetText(fmt::format("×{}", amounts[i]));
        _amountLabels[i]->GetObject().Parent()->SetActive(amounts[i] > 0);
    }
    // Runs after the tiles are switched on or off, as the layout depends on which are active.
    UILayout::RepositionAll(GetObject());
}

void OfferContainer::SetTimerText(double secondsLeft) {
    _timerText->SetText(fmt::format("{} {}", Localization::Translate("offer_endsIn"), CountdownText(secondsLeft)));
}

void OfferContainer::SetInteractible(bool isInteractible) {
    _buyButton->SetTouchable(isInteractible);
    _closeButton->SetTouchable(isInteractible);
}

void OfferView::OnCreate() {
    FadingView::OnCreate();
    for (OfferContainer* offer : _offers) {
        Forward(offer->BuyButton(), EventBuy);
        Forward(offer->CloseButton(), EventClose);
    }
}

OfferContainer* OfferView::FindOffer(std::string_view productId) const {
    // Searches from the back, so the last container wins if two share a product id.
    const auto found = std::find_if(_offers.rbegin(), _offers.rend(), [&](const OfferContainer* offer) {
        return offer->GetOfferPack().productId == productId;
    });
    return found != _offers.rend() ? found->Get() : nullptr;
}

void OfferView::SetButtonsInteractible(bool isInteractible) {
    if (_currentOffer) _currentOffer->SetInteractible(isInteractible);
}

void OfferView::Hide() {
    FadingView::Hide();
    SetCurrent(nullptr);
}

void OfferView::SetCurrent(OfferContainer* offer) {
    _currentOffer = offer;
    for (OfferContainer* each : _offers) each->GetObject().SetActive(each == offer);
}

}  // namespace Brackwater
