/*
 * Fades the cover in and out and switches its object off once it is clear.
 */
#include "ui/shell/transition/TransitionView.h"

namespace Brackwater {

void TransitionView::Show(float delay) {
    _tweenAlpha = FadeIn(*this).SetEase(Ease::OutCubic).SetDelay(delay).OnComplete([this] {
        EventShowComplete();
        _showFinishCallback.CallOnce();
    });
}

void TransitionView::ShowImmediately() {
    // A fade-out left running would go on to clear the cover and switch it off.
    _tweenAlpha.Kill();
    SetActive(true);
    SetAlpha(1);
}

void TransitionView::Hide() {
    _tweenAlpha = DoAlpha(*this, 0, UIFadeSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        // Comes before the event and the callback, so that a listener which shows the cover again
        // is not undone by it.
        SetActive(false);
        EventHideComplete();
        _hideFinishCallback.CallOnce();
    });
}

TransitionView& TransitionView::OnShowComplete(Action callback) {
    _showFinishCallback = std::move(callback);
    return *this;
}

TransitionView& TransitionView::OnHideComplete(Action callback) {
    _hideFinishCallback = std::move(callback);
    return *this;
}

}  // namespace Brackwater
