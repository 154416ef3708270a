/*
 * Animates the progress bar's fade and fill, and the cost label's pop, text and place over a
 * building. Each animation is kept in a slot of its widget, and an immediate call starts it and
 * completes it on the spot.
 */
#include "meta/progression/diorama/DioramaWidgets.h"

#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float BarFadeOutSeconds = 0.5f;
constexpr float FillSeconds = 1;
constexpr float PopSeconds = 0.125f;

}  // namespace

void DioramaProgressBar::Show(bool immediate) {
    if (std::exchange(_isShown, true)) return;
    _tweenAlpha = FadeIn(*_container);
    if (immediate) _tweenAlpha.Complete();
}

void DioramaProgressBar::Hide(bool immediate) {
    if (std::exchange(_isShown, false)) _tweenAlpha = FadeOut(*_container, BarFadeOutSeconds);
    // A bar that is already hidden starts no second fade, but an immediate call still completes
    // one under way.
    if (immediate) _tweenAlpha.Complete();
}

void DioramaProgressBar::SetProgress(float progressValue, bool immediate) {
    const auto fill = [this](float amount) { _sprFill->SetFillAmount(amount); };
    // Starts from the fill now seen, so a new value of 0.6 arriving at 0.3 moves on from 0.3
    // without a jump.
    _tweenFill = Tween::Between(this, _sprFill->FillAmount(), progressValue, FillSeconds, fill);
    if (immediate) _tweenFill.Complete();
}

DioramaCostLabel& DioramaCostLabel::Show(bool state, bool immediate) {
    if (state) {
        SetActive(true);
        _scaleTween = DoScale(*this, Vec3(0), Vec3(1), PopSeconds).SetEase(Ease::OutBack);
    } else {
        _scaleTween = DoScale(*this, Vec3(1), Vec3(0), PopSeconds).SetEase(Ease::InBack);
        _scaleTween.OnComplete([this] { SetActive(false); });
    }
    // Comes after OnComplete is set, so that an immediate hiding deactivates the label too.
    if (immediate) _scaleTween.Complete();
    return *this;
}

DioramaCostLabel& DioramaCostLabel::SetUpdatableState(bool state) {
    _isInteractible = state;
    return *this;
}

DioramaCostLabel& DioramaCostLabel::SetPosition(Vec3 worldPoint) {
    // Only remembered; the label moves at the next SetHeight.
    if (_isInteractible) _worldPosition = worldPoint;
    return *this;
}

DioramaCostLabel& DioramaCostLabel::SetHeight(float height) {
    if (_isInteractible) {
        // The remembered point's own y is not used: (2, 1, 3) with height 5 is converted as (2, 5,
        // 3).
        GetObject().SetLocalPosition(ConvertToUICoordinates({_worldPosition.x, height, _worldPosition.z}));
    }
    return *this;
}

DioramaCostLabel& DioramaCostLabel::UpdateLabel(int currentValue) {
    if (_isInteractible) _costLabel->SetText(std::to_string(currentValue));
    return *this;
}

}  // namespace Brackwater
