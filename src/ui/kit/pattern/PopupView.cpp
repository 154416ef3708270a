/*
 * Animates the background, the panel and the top bar on tweens of their own, while `_tweenEnd`
 * alone leads to `OnHidden` and so decides when the view switches off. `Show` and `Hide` write to
 * the same slots. `Hide` drops the handlers first, so that a view still fading forwards no more
 * clicks.
 */
#include "ui/kit/pattern/PopupView.h"

namespace Brackwater {
namespace {

constexpr float SmallScale = 0.5f;
constexpr float BarSeconds = 0.5f;
constexpr float BarFadeDelay = 0.25f;

}  // namespace

void PopupView::OnCreate() {
    ScreenView::OnCreate();
    if (btnClose) Forward(*btnClose, EventClose);
}

void PopupView::Show() {
    ScreenView::Show();
    // A hide still under way would otherwise reach `OnHidden` and switch off the view that has
    // just been shown.
    _tweenEnd.Kill();
    if (btnClose) btnClose->SetVisible(true);
    if (background) _tweenBgAlpha = DoAlpha(*background, 0, backgroundAlpha, UIFadeSeconds).SetEase(Ease::OutSine);
    if (popup) {
        _tweenPopupAlpha = DoAlpha(*popup, 0, 1, UIFadeSeconds).SetDelay(popupDelay).SetEase(Ease::OutSine);
        _tweenPopupScale =
            DoScale(*popup, Vec3(SmallScale), Vec3(1), UIFadeSeconds).SetDelay(popupDelay).SetEase(Ease::OutBack);
    }
    if (top) {
        // The slide starts at once and rests after 0.5 s; the fade waits 0.25 s and ends at 0.75
        // s.
        _tweenTopAlpha = DoAlpha(*top, 0, 1, BarSeconds).SetDelay(BarFadeDelay).SetEase(Ease::OutSine);
        _tweenTopPosition =
            DoPosition(*top, TopHiddenPosition(), TopShownPosition(), BarSeconds).SetEase(Ease::OutCubic);
    }
}

void PopupView::Hide() {
    RemoveHandlers();
    if (background) _tweenBgAlpha = DoAlpha(*background, 0, UIFadeSeconds).SetDelay(hideDelay).SetEase(Ease::InSine);
    if (popup) {
        _tweenPopupAlpha =
            DoAlpha(*popup, 0, UIFadeSeconds).SetEase(Ease::OutSine).OnComplete({this, &PopupView::OnPopupFaded});
        _tweenPopupScale = DoScale(*popup, Vec3(SmallScale), UIFadeSeconds).SetEase(Ease::InSine);
    }
    if (top) {
        _tweenTopAlpha = DoAlpha(*top, 0, UIFadeSeconds).SetDelay(hideDelay).SetEase(Ease::InSine);
        _tweenTopPosition =
            DoPosition(*top, TopHiddenPosition(), BarSeconds).SetDelay(hideDelay).SetEase(Ease::InCubic);
    }
    // Timed to the end of the bar's slide: with the default delay, 0.1 + 0.5 = 0.6 s.
    _tweenEnd = Tween::Delay(this, hideDelay + BarSeconds, {this, &PopupView::OnHidden});
}

}  // namespace Brackwater
