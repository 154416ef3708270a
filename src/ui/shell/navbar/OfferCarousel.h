#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

class NavBarOfferContainer;

/// The nav bar's banner: one slot for each offer pack, of which those on sale slide through in turn.
class OfferCarousel : public UIElement {
public:
    Ref<UIButtonTrigger> bannerButton;
    Ref<UIButtonTrigger> prevBannerButton;
    Ref<UIButtonTrigger> nextBannerButton;

    /// None until the first step.
    NavBarOfferContainer* CurrentOffer() const;

    /// The slots whose packs are unlocked, running and not bought. Asking starts the packs' clocks.
    std::vector<NavBarOfferContainer*> GetAvailableOffers() const;
    bool HasAvailableOffers() const { return !GetAvailableOffers().empty(); }

    /// With fewer than two slots these do nothing; with nothing on sale they hide the banner.
    void NextOffer() { Step(1); }
    void PreviousOffer() { Step(-1); }

    /// It comes in from the right for a side of 1, from the left for -1. No taps are taken meanwhile.
    void SwitchOffer(std::string_view productId, int side);

    DESCRIBE(OfferCarousel, UIElement, FIELDS(bannerButton, prevBannerButton, nextBannerButton, _offers),
             PROPERTIES(_currentOffer))

private:
    void Step(int side);
    void SetTouchable(bool isTouchable);

    std::vector<Ref<NavBarOfferContainer>> _offers;
    Ref<NavBarOfferContainer> _currentOffer;
    int _offerIndex = 0;  // among the available ones
    TweenSlot _tweenOut;
    TweenSlot _tweenIn;
};

}  // namespace Brackwater
