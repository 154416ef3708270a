/*
 * Starts the cover's fades and reports their ends. The view calls a handler of this class, which
 * raises the controller's event and then runs the callback that the caller left here.
 */
#include "ui/shell/transition/TransitionController.h"

#include "framework/log/A.h"

namespace Brackwater {

TransitionController& TransitionController::Show(float delay) {
    // The view's callback runs once, so it is handed over again for each fade.
    View().OnShowComplete({this, &TransitionController::ShowCompleteHandler}).Show(delay);
    return *this;
}

void TransitionController::Hide() {
    View().OnHideComplete({this, &TransitionController::HideCompleteHandler}).Hide();
}

TransitionController& TransitionController::ShowImmediately() {
    // A callback left for the end of showing is not used up here and stays for the next fade-in.
    View().ShowImmediately();
    return *this;
}

TransitionController& TransitionController::OnShowComplete(Action callback) {
    _finishShowingCallback = std::move(callback);
    return *this;
}

TransitionController& TransitionController::OnHideComplete(Action callback) {
    _finishHidingCallback = std::move(callback);
    return *this;
}

TransitionController& TransitionController::SwitchPreloader(bool isVisible, bool animate) {
    PreloaderView* preloader = View().preloader;
    // The assertion takes the condition that is reported, not the one expected; without a
    // preloader the switch is skipped.
    A::Assert(!preloader, "No preloader in the Transition screen.");
    if (preloader) isVisible ? preloader->Show(animate) : preloader->Hide(animate);
    return *this;
}

void TransitionController::ShowCompleteHandler() {
    EventShowComplete();
    _finishShowingCallback.CallOnce();
}

void TransitionController::HideCompleteHandler() {
    EventHideComplete();
    _finishHidingCallback.CallOnce();
}

}  // namespace Brackwater
