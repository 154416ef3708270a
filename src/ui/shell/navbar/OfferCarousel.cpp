/*
 * Picks the offers that can be sold now and slides the banner from one to the next. Step filters
 * the slots, moves an index through the filtered list and hands the product id to SwitchOffer,
 * which looks the slot up again and animates it. The list is built anew on each request, so a
 * purchase or an expiry shows at the next step.
 */
#include "ui/shell/navbar/OfferCarousel.h"

#include "engine/host/StoredSettings.h"
#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "meta/progression/offers/NavBarOfferContainer.h"
#include "meta/progression/offers/OfferController.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float SlideSeconds = 0.3f;

bool IsOnSale(const OfferPack& pack) {
    if (OfferController::CheckOfferIsExpired(pack)) return false;
    // A stored key named after the product excludes the pack, whatever value it holds.
    return Saved().displayLevelIndex >= pack.unlockLevel && !StoredSettings::HasKey(pack.productId);
}

}  // namespace

NavBarOfferContainer* OfferCarousel::CurrentOffer() const {
    return _currentOffer;
}

std::vector<NavBarOfferContainer*> OfferCarousel::GetAvailableOffers() const {
    std::vector<NavBarOfferContainer*> available;
    if (!Remote().OffersAB.useOffers) return available;
    for (NavBarOfferContainer* slot : _offers) {
        if (IsOnSale(slot->GetOfferPack())) available.push_back(slot);
    }
    return available;
}

void OfferCarousel::Step(int side) {
    if (_offers.size() < 2) return;
    const auto available = GetAvailableOffers();
    if (available.empty()) return SetActive(false);

    // The list may have shrunk since the last step.
    const int last = int(available.size()) - 1;
    _offerIndex += side;
    // Wraps at both ends: with three offers, index 2 and side 1 give 3, which becomes 0; index 0
    // and side -1 give -1, which becomes 2.
    if (_offerIndex < 0 || _offerIndex > last) _offerIndex = side > 0 ? 0 : last;
    SwitchOffer(available[_offerIndex]->GetOfferPack().productId, side);
}

void OfferCarousel::SwitchOffer(std::string_view productId, int side) {
    const auto isWanted = [&](const auto& slot) { return slot && slot->GetOfferPack().productId == productId; };
    // With a single offer on sale, each further step ends here and nothing moves.
    if (isWanted(_currentOffer)) return;
    const auto found = std::find_if(_offers.rbegin(), _offers.rend(), isWanted);
    if (found == _offers.rend())
        return A::Error(fmt::format("[NavBar] Can't find offer for product id: {}", productId));

    // The slot that is still leaving may be the one to come back.
    _tweenOut.Complete();
    _tweenIn.Complete();
    // Must follow the Complete calls, since finishing the old slide in runs its callback, which
    // turns touch on.
    SetTouchable(false);

    // For a width of 600 and side 1, the new slot goes from 600 to 0 and the old one to -600.
    const Vec3 start{float(side) * (*found)->Width(), 0, 0};
    if (_currentOffer)
        _tweenOut = DoPosition(_currentOffer->Widget(), -start, SlideSeconds)
                        .SetEase(Ease::InOutCirc)
                        .OnComplete([old = _currentOffer] { old->GetObject().SetActive(false); });
    _currentOffer = *found;
    _currentOffer->GetObject().SetActive(true);
    _tweenIn =
        DoPosition(_currentOffer->Widget(), start, Vec3(0), SlideSeconds).SetEase(Ease::InOutCirc).OnComplete([this] {
            SetTouchable(true);
        });
}

void OfferCarousel::SetTouchable(bool isTouchable) {
    for (UIButtonTrigger* button : {bannerButton, prevBannerButton, nextBannerButton})
        button->SetTouchable(isTouchable);
}

}  // namespace Brackwater
