/*
 * Moves a bar's two fills and rolls a badge's number, one step per Update. A request stores its
 * target, restarts its own clock and enables the component; Update then enables it for as long as
 * a fill or a roll is unfinished.
 */
#include "ui/overlays/health/HealthItems.h"

#include "engine/core/Time.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

// A request this close to the last one is a repeat and leaves a running roll's clock alone.
constexpr float SameValue = 0.00001f;
constexpr float SnapDistance = 0.5f;

float Weight(float time, float duration) {
    // A duration of 0 gives the full weight at once and is not divided by.
    return duration > 0 ? Clamp01(time / duration) : 1;
}

}  // namespace

void HealthBarItem::SetFillAmount(float amount) {
    _targetFill = amount;
    _animateFill = false;
    fill->SetFillAmount(amount);
    fillBack->SetFillAmount(amount);
}

void HealthBarItem::AnimateFillAmount(float target) {
    _targetFill = target;
    fill->SetFillAmount(target);
    // Starts from what the back fill shows, so a new target in mid-move causes no jump: at 0.8 on
    // its way to 0.6, a call with 0.4 runs from 0.8 to 0.4.
    _startFill = FillAmount();
    _fillTime = 0;
    _animateFill = true;
    SetEnabled(true);
}

void HealthBarItem::SetShown(bool isShown, bool immediately) {
    const float alpha = isShown ? 1 : 0;
    _tweenAlpha.Kill();
    if (immediately) return SetAlpha(alpha);
    _tweenAlpha = DoAlpha(*this, alpha, UIFadeSeconds);
}

bool HealthBarItem::StepFill() {
    if (!_animateFill) return false;
    _fillTime += Time::Delta();
    _animateFill = _fillTime < fillDuration;
    // The last step writes the target itself, so no rounding is left over.
    fillBack->SetFillAmount(_animateFill ? Lerp(_startFill, _targetFill, _fillTime / fillDuration) : _targetFill);
    return _animateFill;
}

void HealthLevelItem::AnimateValue(float value) {
    if (std::abs(value - _currentOdometerValue) <= SameValue) return;
    _currentOdometerValue = value;
    _odometerTime = 0;
    _isAnimateOdometer = true;
    SetEnabled(true);
}

void HealthLevelItem::SetValueImmediately(float value) {
    _currentOdometerValue = _displayOdometerValue = value;
    _isAnimateOdometer = false;
    lblText->SetText(WholeNumberText(value));
}

void HealthLevelItem::SetFill(float amount) {
    // NaN equals nothing, itself included; without the second test it would restart the move at
    // each call.
    const bool isSame = amount == TargetFill() || (std::isnan(amount) && std::isnan(TargetFill()));
    if (!isSame) AnimateFillAmount(amount);
}

void HealthLevelItem::Update() {
    if (_isAnimateOdometer) StepOdometer();
    // StepFill comes first because `||` would skip it while the number rolls.
    SetEnabled(StepFill() || _isAnimateOdometer);
}

void HealthLevelItem::StepOdometer() {
    _odometerTime += Time::Delta();
    const float weight = Weight(_odometerTime, odometerDuration);
    // Eases from the number now shown, so steps compound: from 0 to 100 over 2 seconds, steps of
    // 0.5 give 25, 62.5, about 90.6, then 100.
    _displayOdometerValue = std::lerp(_displayOdometerValue, _currentOdometerValue, weight);
    if (std::abs(_displayOdometerValue - _currentOdometerValue) <= SnapDistance) {
        return SetValueImmediately(_currentOdometerValue);
    }
    lblText->SetText(WholeNumberText(_displayOdometerValue));
}

}  // namespace Brackwater
