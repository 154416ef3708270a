#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A part of the booster screens that pops in, and lingers for a moment when it is hidden. Its callbacks add up, run
/// once, and are dropped when it has gone: set them after showing it.
class BoosterPage : public UIElement {
public:
    /// It has popped in.
    BoosterPage& OnShowed(Action callback) { return Add(_onShowed, std::move(callback)); }
    BoosterPage& OnHided(Action callback) { return Add(_onHided, std::move(callback)); }
    /// The player is done with it.
    BoosterPage& OnNext(Action callback) { return Add(_onNext, std::move(callback)); }

    /// Shown and not yet hiding. Only then do its buttons work.
    bool IsOpen() const { return _state == State::Open; }

    virtual void Hide();

    DESCRIBE(BoosterPage, UIElement, FIELDS(_showAnimationDuration, _hideAnimationDuration, _hiddenScale),
             PROPERTIES(IsOpen))

protected:
    /// From which things pop in.
    static constexpr float TinyScale = 0.01f;

    BoosterPage& Add(Event<>& slot, Action callback);

    /// Completes a running hide first.
    void PopIn();
    void CompletePopIn() { _scaleTween.Complete(); }
    void Next() { _onNext.RaiseOnce(); }

    virtual void OnPoppedIn() {}
    virtual void OnGone() {}

private:
    enum class State { Hidden, Open, Hiding };

    void Finish();

    float _showAnimationDuration = 0.5f;
    float _hideAnimationDuration = 0.5f;
    float _hiddenScale = 1;  // what it shrinks to while it hides

    State _state = State::Hidden;
    TweenSlot _scaleTween;
    Event<> _onShowed;
    Event<> _onHided;
    Event<> _onNext;
};

}  // namespace Brackwater
