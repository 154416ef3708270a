#pragma once

#include <string_view>
#include <vector>

#include "meta/progression/offers/OfferPack.h"
#include "ui/kit/pattern/FadingView.h"

namespace Brackwater {

/// The popup of one pack: what it holds, its price and the time that is left.
class OfferContainer : public Component {
public:
    UIButtonTrigger& BuyButton() const { return *_buyButton; }
    UIButtonTrigger& CloseButton() const { return *_closeButton; }
    const OfferPack& GetOfferPack() const { return *_offerPack; }

    /// Where the pack's icons fly from, in UI space.
    Vec3 GetPosition() const { return Vec3(0); }

    std::string PriceText() const { return _priceLabel->Text(); }
    void SetPriceText(std::string price) { _priceLabel->SetText(std::move(price)); }
    void SetTimerText(double secondsLeft);
    void SetTimerVisible(bool isVisible) { _timerContainer->GetObject().SetActive(isVisible); }
    void SetInteractible(bool isInteractible);

    void OnCreate() override;

    DESCRIBE(OfferContainer, Component,
             FIELDS(_buyButton, _closeButton, _offerPack, _priceLabel, _timerContainer, _timerText, _amountLabels,
                    _cardNames),
             PROPERTIES(PriceText))

private:
    Ref<UIButtonTrigger> _buyButton;
    Ref<UIButtonTrigger> _closeButton;
    Ref<OfferPack> _offerPack;
    Ref<UILabel> _priceLabel;
    Ref<UIWidget> _timerContainer;
    Ref<UILabel> _timerText;

    /// Coins, diorama coins, tickets, boosters, then each card. A label with no amount hides its tile.
    std::vector<Ref<UILabel>> _amountLabels;

    /// The name on each card's picture, in the order of the pack's cards.
    std::vector<Ref<UILabel>> _cardNames;
};

/// Dims the game and shows one pack's popup at a time.
class OfferView : public FadingView {
public:
    Event<> EventBuy;
    Event<> EventClose;

    const std::vector<Ref<OfferContainer>>& Offers() const { return _offers; }

    /// None while no pack is on show.
    OfferContainer* CurrentOffer() const { return _currentOffer; }

    /// Null when no pack has that product id.
    OfferContainer* FindOffer(std::string_view productId) const;
    bool HasOffer(std::string_view productId) const { return FindOffer(productId); }

    void ShowOffer(std::string_view productId) { SetCurrent(FindOffer(productId)); }
    void SetButtonsInteractible(bool isInteractible);

    /// The popup goes at once; the shade fades after it.
    void Hide() override;
    void OnCreate() override;

    DESCRIBE(OfferView, FadingView, FIELDS(_offers), PROPERTIES(_currentOffer))

private:
    void SetCurrent(OfferContainer* offer);

    std::vector<Ref<OfferContainer>> _offers;
    Ref<OfferContainer> _currentOffer;
};

}  // namespace Brackwater
