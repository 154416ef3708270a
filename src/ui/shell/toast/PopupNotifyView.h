#pragma once

#include <string>

#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// The toast's panel, which drifts up and fades away by itself.
class PopupNotifyView : public ScreenView {
public:
    Event<> EventComplete;

    Ref<UILabel> description;
    Ref<UIWidget> container;

    PopupNotifyView& SetDescription(std::string text);

    void Show() override { Show({}, {}); }

    /// A zero position stands for the default one. While a toast runs this does nothing.
    void Show(Vec3 start, Vec3 finish);

    DESCRIBE(PopupNotifyView, ScreenView, FIELDS(description, container))

private:
    void FadeAway(float fromY);

    bool _isAnimate = false;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenPosition;
};

}  // namespace Brackwater
