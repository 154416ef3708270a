/*
 * Moves the toast in two legs, a slow drift with a fade-in and then a short rise with a fade-out.
 * One flag covers both legs and turns new starts away until the second has ended.
 */
#include "ui/shell/toast/PopupNotifyView.h"

namespace Brackwater {
namespace {

const Vec3 DefaultStart{0, -100, 0};
constexpr float ZeroSqrLength = 1e-10f;
constexpr float DriftSeconds = 1.5f;
constexpr float LastRise = 25;

}  // namespace

PopupNotifyView& PopupNotifyView::SetDescription(std::string text) {
    description->SetText(std::move(text));
    return *this;
}

void PopupNotifyView::Show(Vec3 start, Vec3 finish) {
    if (std::exchange(_isAnimate, true)) return;
    // A zero finish needs no replacement, because it already is the centre.
    if (SqrLength(start) < ZeroSqrLength) start = DefaultStart;
    SetActive(true);
    _tweenAlpha = FadeIn(*container);
    _tweenPosition =
        DoPosition(*container, start, finish, DriftSeconds).OnComplete([this, finish] { FadeAway(finish.y); });
}

void PopupNotifyView::FadeAway(float fromY) {
    // A low toast ends its drift at y -200 and rises to -175 as it fades.
    _tweenPosition = DoPosition(*container, {0, fromY + LastRise, 0}, UIFadeSeconds).SetEase(Ease::InSine);
    _tweenAlpha = DoAlpha(*container, 0, UIFadeSeconds).OnComplete([this] {
        _isAnimate = false;
        EventComplete();
    });
}

}  // namespace Brackwater
