/*
 * Drives a buy button with three states and a timed cooldown, and a sight whose marks are blended
 * between two positions.
 */
#include "levels/screens/widgets/BattleWidgets.h"

#include "engine/core/Time.h"

namespace Brackwater {

void ButtonBuyCard::OnCreate() {
    Forward(*btnBuyCard, EventBuy);
}

void ButtonBuyCard::Show() {
    SetState(ButtonBuyState::Full);
    progressFill->SetFillAmount(0);
    FadingView::Show();
}

void ButtonBuyCard::SetState(ButtonBuyState state) {
    _state = state;
    // Each call restarts the cooldown, even one that sets Cooldown again.
    _cooldownTime = 0;
    progress->SetActive(state == ButtonBuyState::Cooldown);
    lblFull->SetActive(state == ButtonBuyState::Full);
    sprAddCard->SetActive(state == ButtonBuyState::Add);
    btnBuyCard->SetTouchable(state == ButtonBuyState::Add);
}

void ButtonBuyCard::Update() {
    if (_state != ButtonBuyState::Cooldown) return;
    _cooldownTime += Time::Delta();
    const bool isOver = _cooldownTime >= Cooldown;
    // Once over, the fill is pinned to 1, which also keeps a Cooldown of 0 out of the division.
    progressFill->SetFillAmount(isOver ? 1 : _cooldownTime / Cooldown);
    if (isOver) EventCooldownExpired();
}

void CrossChair::ShotAnimation() {
    // Weight 0 is outPos and 1 is defaultPos, so the marks stand apart before the tween's first
    // step.
    Close(0);
    const auto follow = [this](float time) { Close(Clamp01(animationCurve.Evaluate(time))); };
    _tweenShot = Tween::Between(this, 0, 1, animationTime, follow).SetEase(Ease::Linear);
}

void CrossChair::Close(float weight) {
    for (const Item& item : items) item.transform->SetLocalPosition(Lerp(item.outPos, item.defaultPos, weight));
}

}  // namespace Brackwater
