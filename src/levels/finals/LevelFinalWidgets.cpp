/*
 * Animates the countdown and the progress bar of the castle storm. Both share the fading and the
 * punch of LevelFinalWidget, and each keeps its running animation or routine in a member, so that
 * a new call can end the old one first.
 */
#include "levels/finals/LevelFinalWidgets.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float FadeOutSeconds = 0.5f;
constexpr float FillSeconds = 1;
constexpr float PunchScale = 0.125f;
constexpr float TickPunchSeconds = 0.75f;
constexpr float MarkerPunchSeconds = 0.5f;

}  // namespace

void LevelFinalWidget::Show(bool immediate) {
    // A fade-out still running would go on lowering the alpha of a widget that has just been
    // shown.
    _tweenAlpha.Kill();
    _container->GetObject().SetActive(true);
    _container->SetAlpha(1);
    if (!immediate) _tweenAlpha = FadeIn(*_container);
}

void LevelFinalWidget::Hide(bool immediate) {
    _tweenAlpha = FadeOut(*_container, FadeOutSeconds);
    // The immediate case finishes the same tween, so both ways end in the same state.
    if (immediate) _tweenAlpha.Complete();
}

void LevelFinalWidget::Punch(const UIWidget& widget, float duration) {
    // Completed, not killed: the next punch must start from the widget's own size, not from a
    // half-swollen one.
    _tweenScale.Complete();
    _tweenScale = Tween::PunchScale(this, widget.GetObject(), Vec3(PunchScale), duration);
}

void LevelFinalCountdownTimer::StartTimer(int seconds) {
    // Two countdowns at once would both write to the label.
    StopTimer();
    _timerRoutine = StartRoutine(CountDown(seconds));
}

Routine LevelFinalCountdownTimer::CountDown(int seconds) {
    _lblTimer->SetText(std::to_string(seconds));
    // From 3 the label reads 3, 2, 1, 0, with a punch on each change and the last one after three
    // seconds. Zero or less is shown once and does not tick.
    while (seconds > 0) {
        co_await Seconds(1);
        _lblTimer->SetText(std::to_string(--seconds));
        Punch(*_lblTimer, TickPunchSeconds);
    }
}

void LevelFinalProgressBar::SetProgress(float value, bool immediate) {
    const auto fill = [this](float amount) { _sprFill->SetFillAmount(amount); };
    // Starts from the fill now on screen, so a hit during a running animation carries on without a
    // jump.
    _tweenFill = Tween::Between(this, _sprFill->FillAmount(), value, FillSeconds, fill);
    if (immediate) _tweenFill.Complete();
}

void LevelFinalProgressBar::SetSecondBoosterState(bool isWon) {
    SetMarker(*_secondBoosterContainerInactive, *_secondBoosterContainerActive, isWon);
}

void LevelFinalProgressBar::SetThirdBoosterState(bool isWon) {
    SetMarker(*_thirdBoosterContainerInactive, *_thirdBoosterContainerActive, isWon);
}

void LevelFinalProgressBar::SetMarker(const UIWidget& inactive, const UIWidget& active, bool isWon) {
    inactive.GetObject().SetActive(!isWon);
    active.GetObject().SetActive(isWon);
    if (isWon) Punch(active, MarkerPunchSeconds);
}

}  // namespace Brackwater
