/*
 * Runs the popup's countdown and its scaling in and out. Show starts the count and CountDown
 * advances it and shrinks the bar; both buttons and the timeout end in Decide.
 */
#include "levels/screens/revive/ReviveView.h"

#include "engine/core/Time.h"

namespace Brackwater {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float Tiny = 0.001f;

}  // namespace

void ReviveView::OnCreate() {
    ScreenView::OnCreate();
    Hook(btnRevive->EventClick, this, [this] { Decide(EventRevive); });
    Hook(btnCancel->EventClick, this, [this] { Decide(EventCancel); });
}

void ReviveView::Show() {
    ScreenView::Show();
    _isCounting = true;
    _elapsedTime = 0;
    _containerScaleTween = DoScale(*container, Vec3(Tiny), Vec3(1), PopSeconds).SetEase(Ease::OutBack);
}

void ReviveView::Hide() {
    RemoveHandlers();
    _isCounting = false;
    _containerScaleTween =
        DoScale(*container, Vec3(Tiny), PopSeconds).SetEase(Ease::InBack).OnComplete([this] { SetActive(false); });
}

void ReviveView::CountDown() {
    if (!_isCounting) return;
    _elapsedTime += Time::Delta();
    // Past the limit this is exactly 1, which the comparison below relies on, and a timeToClick of
    // 0 never reaches the division. At 1.5 of 3 seconds it is 0.5.
    const float spent = _elapsedTime < timeToClick ? _elapsedTime / timeToClick : 1;
    progressBar->GetObject().SetLocalScale({Lerp(1.0f, Tiny, spent), 1, 1});
    if (spent == 1) Decide(EventCancel);
}

void ReviveView::Decide(const Event<>& choice) {
    // Stopped before the event, so that a listener that shows the popup again does not have its
    // new count switched off.
    _isCounting = false;
    choice();
}

}  // namespace Brackwater
