/*
 * Turns the choice made in the revive popup into one of two outcome events. Cancelling, by button
 * or by timeout, reports at once, while reviving goes through Payment and reports from its
 * callbacks.
 */
#include "levels/screens/revive/ReviveController.h"

#include "game/save/SaveSystem.h"
#include "ui/kit/payment/Payment.h"

namespace Brackwater {

void ReviveController::OnAdded() {
    Hook(View().EventRevive, this, &ReviveController::ReviveHandler);
    Hook(View().EventCancel, this, &ReviveController::CancelHandler);
}

void ReviveController::Show() {
    // Cleared on each showing, or a reward from an earlier revive would silence the cancel event
    // after an unpaid video.
    _wasRewarded = false;
    View().btnRevive->ShowPaymentLook(Saved().tickets > 0);
    ScreenController::Show();
}

void ReviveController::ReviveHandler() {
    const auto paid = [this] {
        _wasRewarded = true;
        OnRevive();
    };
    const auto closed = [this] {
        // A video that has paid out has already raised OnRevive, so its closing must not report a
        // cancel as well.
        if (!_wasRewarded) OnReviveCancelled();
    };
    Payment{.place = RewardPlace::Revive,
            .setting = Payment::Setting::Battle,
            .heedsForcedTickets = false,
            .onAccepted = {this, [this] { RemoveHandlers(); }},
            .onPaid = {this, paid},
            .onVideoClosed = {this, closed}}
        .Pay();
}

void ReviveController::CancelHandler() {
    RemoveHandlers();
    OnReviveCancelled();
}

}  // namespace Brackwater
