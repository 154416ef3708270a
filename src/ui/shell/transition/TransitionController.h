#pragma once

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/transition/TransitionView.h"

namespace Brackwater {

/// Hides the world while a level loads: `OnShowComplete(load).Show()`, and `Hide()` when the level is there.
class TransitionController : public ScreenController<TransitionView> {
public:
    Event<> EventShowComplete;
    Event<> EventHideComplete;

    void Show() override { Show(0); }
    TransitionController& Show(float delay);
    void Hide() override;

    /// Without a fade, an event or a callback.
    TransitionController& ShowImmediately();

    /// Each replaces the callback that runs once at the end of the next such fade, after the event.
    TransitionController& OnShowComplete(Action callback);
    TransitionController& OnHideComplete(Action callback);

    TransitionController& ShowPreloader(bool isVisible) { return SwitchPreloader(isVisible, true); }
    TransitionController& ShowPreloaderImmediately(bool isVisible) { return SwitchPreloader(isVisible, false); }

    DESCRIBE(TransitionController, ScreenControllerBase)

private:
    TransitionController& SwitchPreloader(bool isVisible, bool animate);
    void ShowCompleteHandler();
    void HideCompleteHandler();

    Action _finishShowingCallback;
    Action _finishHidingCallback;
};

}  // namespace Brackwater
