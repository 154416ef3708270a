#pragma once

#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// A view whose container fades in, and fades out before the view switches itself off.
class FadingView : public ScreenView {
public:
    Ref<UIWidget> container;
    float fadeSeconds = UIFadeSeconds;
    Ease showEase = Ease::OutSine;
    Ease hideEase = Ease::InSine;

    void Show() override;
    void Hide() override;

    DESCRIBE(FadingView, ScreenView, FIELDS(container, fadeSeconds, showEase, hideEase))

private:
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
