/*
 * Passes hover, press and click on as events unless the button is disabled, and keeps its look in
 * step with its flags. Disabling and loading store a flag and redraw through UpdateVisual, while
 * the rewarded look switches its own parts directly. Press records whether the button is shrunk,
 * so that disabling it or switching it off in the middle of a touch can restore the size.
 */
#include "ui/kit/widgets/UIButtonTrigger.h"

#include "framework/log/A.h"
#include "ui/kit/widgets/AutoMotion.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.1f;

}  // namespace

void UIButtonTrigger::SetDisabled(bool isDisabled) {
    _isDisabled = isDisabled;
    // Once disabled, OnPress ignores the release, so the shrink has to be undone here.
    if (isDisabled && _isShrunk) Press(false);
    UpdateVisual();
}

void UIButtonTrigger::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    UpdateVisual();
}

void UIButtonTrigger::SetRewarded(bool isRewarded) {
    _isRewarded = isRewarded;
    if (RVstuff) RVstuff->SetActive(isRewarded);
    if (nonRVstuff) nonRVstuff->SetActive(!isRewarded);
}

bool UIButtonTrigger::IsTouchable() const {
    const auto* area = GetComponent<UITouchArea>();
    return area && area->IsEnabled();
}

void UIButtonTrigger::SetTouchable(bool isTouchable) {
    if (auto* area = GetComponent<UITouchArea>()) area->SetEnabled(isTouchable);
}

void UIButtonTrigger::SetCaption(std::string caption) {
    if (label) return label->SetText(std::move(caption));
    A::Warning(fmt::format("Button `{}` has no assigned label!", GetObject().Name()), "[ButtonTrigger]");
}

void UIButtonTrigger::Fade(bool isVisible, float delay) {
    // Only the tween is delayed. A fade-in switches the button on and clears its alpha at once, so
    // it is active but unseen until the delay is over.
    _tweenAlpha = (isVisible ? FadeIn(*this) : FadeOut(*this)).SetDelay(delay);
}

void UIButtonTrigger::SetVisible(bool isVisible) {
    // The fade goes first, as the completion of a fade-out would switch the button off again.
    _tweenAlpha.Kill();
    if (isVisible) SetAlpha(1);
    SetActive(isVisible);
}

void UIButtonTrigger::UpdateVisual() {
    SetAlpha(_isDisabled ? disabledAlpha : activeAlpha);
    if (auto* pulse = GetComponent<AutoScale>()) pulse->SetEnabled(!_isDisabled);
    if (preloader) preloader->SetActive(_isLoading);
    if (icon) icon->GetObject().SetActive(!_isLoading);
}

void UIButtonTrigger::OnHover(bool isOver) {
    if (!_isDisabled) (isOver ? EventOver : EventOut)();
}

void UIButtonTrigger::OnPress(bool isDown) {
    if (_isDisabled) return;
    if (isAnimate) Press(isDown);
    (isDown ? EventDown : EventUp)();
}

void UIButtonTrigger::OnClick() {
    if (!_isDisabled) EventClick();
}

// A button that is switched off under a finger never hears the release.
void UIButtonTrigger::OnDisable() {
    if (_isShrunk) Press(false);
}

void UIButtonTrigger::Press(bool isDown) {
    _isShrunk = isDown;
    _tweenScale = DoScale(*this, Vec3(isDown ? PressedScale : 1), PressSeconds).SetEase(Ease::OutCubic);
}

}  // namespace Brackwater
