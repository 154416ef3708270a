/*
 * Switches a button between its ticket, video, free and priced looks. The loading look belongs to
 * the video alone, while none is ready.
 */
#include "ui/kit/payment/RewardedButton.h"

#include "game/ads/AdWrapper.h"
#include "game/save/SaveSystem.h"
#include "ui/kit/payment/Payment.h"

namespace Brackwater {

void RewardedButton::ShowPaymentLook() {
    ShowPaymentLook(Payment::AsksForTicket());
}

void RewardedButton::ShowPaymentLook(bool isTicket) {
    ShowIcons(!isTicket, isTicket);
    SetLoading(!isTicket && !AdWrapper::Rewarded().IsReady());
    if (IsLoading()) AdWrapper::Rewarded().EventReady.Add(this, &RewardedButton::VideoReadyHandler);
}

void RewardedButton::ShowFreeLook() {
    ShowIcons(false, false);
    SetLoading(false);
}

void RewardedButton::ShowPrice(int price) {
    SetCaption(std::to_string(price));
    // With 250 coins a price of 250 is affordable and hides both icons; with 249 the button turns
    // rewarded.
    SetRewarded(Saved().coins < price);
    IsRewarded() ? ShowPaymentLook() : ShowFreeLook();
}

void RewardedButton::ShowIcons(bool video, bool ticket) {
    if (sprRV) sprRV->GetObject().SetActive(video);
    if (sprTicket) sprTicket->GetObject().SetActive(ticket);
    if (lblFree) lblFree->GetObject().SetActive(!video && !ticket);
}

void RewardedButton::VideoReadyHandler() {
    // The look may have changed since the wait began, for instance to a ticket, which leaves
    // nothing to end.
    if (IsLoading()) SetLoading(false);
}

}  // namespace Brackwater
