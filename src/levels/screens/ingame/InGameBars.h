#pragma once

#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// A piece of the in-battle screen that drops in from above and rises out again.
class SlidingBar : public UIElement {
public:
    Ref<UIWidget> container;

    /// It is shown, or on its way in.
    bool IsShown() const { return _isShown; }

    DESCRIBE(SlidingBar, UIElement, FIELDS(container))

protected:
    /// Asking for the state that it has, or is on its way to, changes nothing.
    void Slide(bool isShown);

private:
    bool _isShown = false;
    TweenSlot _tweenPosition;
    TweenSlot _tweenAlpha;
};

/// The amount of one currency. Its number counts towards a new value.
class CashBar : public SlidingBar {
public:
    Ref<UILabel> label;
    float animateSpeed = 10;  // the share of the gap that is closed in a second

    /// Where the number is heading.
    float Value() const { return _currentValue; }
    void CountTo(float value);

    /// Shows the value at once.
    void SetValue(int value);
    void Show(bool isVisible) { Slide(isVisible); }

    void Update() override;

    DESCRIBE(CashBar, SlidingBar, FIELDS(label, animateSpeed), PROPERTIES(Value))

private:
    float _currentValue = 0;
    float _displayValue = 0;
    bool _isAnimate = false;
};

/// The restart button of a running level.
class ButtonsBar : public SlidingBar {
public:
    Event<> EventRestart;

    Ref<UIButtonTrigger> btnRestart;

    void Show() { Slide(true); }
    void Hide() { Slide(false); }

    void OnCreate() override { btnRestart->EventClick.Add(this, &ButtonsBar::RestartHandler); }

    DESCRIBE(ButtonsBar, SlidingBar, FIELDS(btnRestart))

private:
    void RestartHandler();
};

}  // namespace Brackwater
