/*
 * Makes the retry button visible on each show before the popup itself appears, and passes its
 * click on as an event, so that the reaction is left to whoever listens.
 */
#pragma once

#include "ui/kit/pattern/PopupView.h"

namespace Brackwater {

/// Blocks the game while it is offline.
class NoInternetView : public PopupView {
public:
    Event<> EventTryAgain;

    Ref<UILabel> lblTitle;
    Ref<UILabel> lblDesc;
    Ref<UIButtonTrigger> btnTryAgain;

    void Show() override {
        btnTryAgain->SetVisible(true);
        PopupView::Show();
    }

    void OnCreate() override {
        PopupView::OnCreate();
        Forward(*btnTryAgain, EventTryAgain);
    }

    DESCRIBE(NoInternetView, PopupView, FIELDS(lblTitle, lblDesc, btnTryAgain))
};

}  // namespace Brackwater
