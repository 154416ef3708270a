/*
 * Moves a page between hidden, open and hiding with one scale tween, whose completion runs the
 * callbacks and the hooks of the derived page.
 */
#include "meta/collection/boosters/BoosterPage.h"

#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

BoosterPage& BoosterPage::Add(Event<>& slot, Action callback) {
    slot.Add(std::move(callback));
    return *this;
}

void BoosterPage::PopIn() {
    // Lets Finish drop the old callbacks and contents before the page opens again.
    if (_state == State::Hiding) _scaleTween.Complete();
    _state = State::Open;
    SetActive(true);
    _scaleTween = DoScale(*this, Vec3(TinyScale), Vec3(1), _showAnimationDuration).SetEase(Ease::OutBack);
    _scaleTween.OnComplete([this] {
        _onShowed.RaiseOnce();
        OnPoppedIn();
    });
}

void BoosterPage::Hide() {
    if (!IsOpen()) return;
    // Whoever waits for the pop-in is served even when the page is hidden early.
    CompletePopIn();
    _state = State::Hiding;
    _scaleTween = DoScale(*this, Vec3(_hiddenScale), _hideAnimationDuration).SetEase(Ease::InSine);
    _scaleTween.OnComplete({this, &BoosterPage::Finish});
}

void BoosterPage::Finish() {
    _state = State::Hidden;
    SetActive(false);
    _onShowed.Clear();
    _onNext.Clear();
    OnGone();
    _onHided.RaiseOnce();
}

}  // namespace Brackwater
