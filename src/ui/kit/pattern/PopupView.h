#pragma once

#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// A view that dims the game, pops a panel in and slides its top bar down, and does the reverse before it switches
/// itself off. Either may interrupt the other. Each part is optional.
class PopupView : public ScreenView {
public:
    Event<> EventClose;

    Ref<UIWidget> background;
    Ref<UIWidget> popup;
    Ref<UIButtonTrigger> btnClose;
    float backgroundAlpha = 0.75f;
    float popupDelay = 0.25f;  // seconds from `Show` until the panel comes
    float hideDelay = 0.1f;    // seconds from `Hide` until the background and the bar go

    void Show() override;
    void Hide() override;

    void OnCreate() override;

    DESCRIBE(PopupView, ScreenView, FIELDS(background, popup, btnClose, backgroundAlpha, popupDelay, hideDelay))

protected:
    /// Steps of a hide that was not interrupted: the panel has faded; all is over.
    virtual void OnPopupFaded() {}
    virtual void OnHidden() { SetActive(false); }

private:
    TweenSlot _tweenBgAlpha;
    TweenSlot _tweenPopupAlpha;
    TweenSlot _tweenPopupScale;
    TweenSlot _tweenTopAlpha;
    TweenSlot _tweenTopPosition;
    TweenSlot _tweenEnd;
};

}  // namespace Brackwater
