/*
 * Slides the bars in and out and counts a currency number towards its target. Slide stores the new
 * state before it starts the tweens, so IsShown tells where a bar is heading even in mid-slide.
 * CountTo only sets a target, and Update closes in on it frame by frame.
 */
#include "levels/screens/ingame/InGameBars.h"

#include "engine/core/Time.h"
#include "framework/utils/RookMath.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

const Vec3 RaisedPosition{0, 60, 0};
constexpr float SnapDistance = 0.5f;

}  // namespace

void SlidingBar::Slide(bool isShown) {
    if (std::exchange(_isShown, isShown) == isShown) return;
    if (isShown) {
        SetActive(true);
        _tweenPosition = DoPosition(*container, RaisedPosition, Vec3(0), UIFadeSeconds).SetEase(Ease::OutSine);
        _tweenAlpha = FadeIn(*container);
    } else {
        _tweenPosition = DoPosition(*container, RaisedPosition, UIFadeSeconds).SetEase(Ease::InSine);
        _tweenAlpha = FadeOut(*container).OnComplete([this] { SetActive(false); });
    }
}

void CashBar::CountTo(float value) {
    if (RookMath::Equal(value, _currentValue)) return;
    _currentValue = value;
    _isAnimate = true;
}

void CashBar::SetValue(int value) {
    _displayValue = _currentValue = float(value);
    _isAnimate = false;
    label->SetText(BalanceText(value));
}

void CashBar::Update() {
    if (!_isAnimate) return;
    // Held to 1, or a long frame would throw the number past its target.
    _displayValue = RookMath::Lerp(_displayValue, _currentValue, std::min(animateSpeed * Time::Delta(), 1.0f));
    // Each step takes a share of the gap that is left, so the number alone would creep ever slower
    // near its target. At speed 10 and a frame of 0.02 s, a gap of 100 shrinks to 80, then 64;
    // within 0.5 it snaps.
    if (RookMath::Equal(_displayValue, _currentValue, SnapDistance)) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    label->SetText(BalanceText(_displayValue));
}

void ButtonsBar::RestartHandler() {
    if (IsShown()) EventRestart();
}

}  // namespace Brackwater
