/*
 * Fills the popup with card copies, reveals the OK button after a delay and runs the stored
 * callback once that button has faded.
 */
#include "ui/shell/newcard/NewCardController.h"

#include "battle/cards/Card.h"
#include "framework/delayed/RookDelayed.h"

namespace Brackwater {
namespace {

constexpr float OkButtonDelay = 1;

}  // namespace

void NewCardController::OnAdded() {
    Hook(View().EventOk, this, &NewCardController::OkHandler);
    View().ClearCards();
}

NewCardController& NewCardController::SetCard(const Card& card) {
    Card& copy = *View().AddCard(card.GetObject()).GetComponent<Card>();
    copy.Deactivate();
    // One above the holder's depth, so that the holder does not cover the card.
    copy.SetElementsDepth(View().cardContainer->Depth() + 1);
    return *this;
}

NewCardController& NewCardController::OnOk(Action callback) {
    _okCallback = std::move(callback);
    return *this;
}

void NewCardController::Show() {
    _okButtonDelay = Tween::Delay(this, OkButtonDelay, [this] { View().ShowOkButton(true); });
    ScreenController::Show();
}

void NewCardController::Hide() {
    // Otherwise a popup hidden within the first second would still get its button.
    _okButtonDelay.Kill();
    ScreenController::Hide();
}

void NewCardController::OkHandler() {
    // Handlers go at once, so a second press during the fade has no effect.
    RemoveHandlers();
    View().ShowOkButton(false);
    RookDelayed::Call(this, UIFadeSeconds, [this] { _okCallback.CallOnce(); });
}

}  // namespace Brackwater
