/*
 * Runs the rating popup from opening to closing. Opening puts the stars out and holds back the
 * button that declines, and a rating plays a smile before the popup closes.
 */
#include "ui/shell/rateus/RateUsController.h"

#include "engine/text/Localization.h"
#include "framework/log/A.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

constexpr float MaybeLaterDelay = 2.5f;
constexpr float SmileSeconds = 1.25f;

}  // namespace

void RateUsController::OnAdded() {
    PopupController::OnAdded();
    Hook(View().EventMaybeLater, this, &RateUsController::CloseHandler);
    Hook(View().EventRate, this, &RateUsController::RateHandler);
}

void RateUsController::Show() {
    View().Reset();
    View().ShowMaybeLaterButton(false);
    _maybeLaterCall.Kill();
    _maybeLaterCall = RookDelayed::Call(&View(), MaybeLaterDelay, &RateUsView::ShowMaybeLaterButton, true);
    PopupController::Show();
}

void RateUsController::RateHandler(int stars) {
    // The handlers stay hooked here, so the player can pick a star and press again.
    if (stars == 0) return ShowToast(Localization::Translate("popupNotify_tapToRateUs"), ToastPlace::Middle);
    // A rating given 2 s after opening closes at 3.25 s, so without this the button would still
    // fade in at 2.5 s.
    _maybeLaterCall.Kill();
    RemoveHandlers();
    View().SpawnSmile(stars);
    RookDelayed::Call(this, SmileSeconds, &RateUsController::FinishRating, stars);
}

void RateUsController::FinishRating(int stars) {
    A::Log(fmt::format("Set rating {}", stars));
    A::Warning("System rating popup is not implemented yet!");
    CloseHandler();
}

}  // namespace Brackwater
