#pragma once

#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// The full-screen cover. A new fade ends the running one, whose event and callback then do not come.
class TransitionView : public ScreenView {
public:
    Event<> EventShowComplete;
    Event<> EventHideComplete;

    Ref<PreloaderView> preloader;  // optional

    void Show() override { Show(0); }
    void Show(float delay);
    void ShowImmediately();
    void Hide() override;

    /// Each replaces the callback that runs once, after the event.
    TransitionView& OnShowComplete(Action callback);
    TransitionView& OnHideComplete(Action callback);

    DESCRIBE(TransitionView, ScreenView, FIELDS(preloader))

private:
    Action _showFinishCallback;
    Action _hideFinishCallback;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
