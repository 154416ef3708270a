#pragma once

#include "framework/delayed/RookDelayed.h"
#include "ui/kit/pattern/PopupView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// A popup that its close button dismisses, and that hands on to whoever opened it: `OnNext(callback).Show()`.
/// An override of `OnAdded` calls this one.
template <std::derived_from<PopupView> TView>
class PopupController : public ScreenController<TView> {
public:
    /// Replaces the callback that runs once after the next close.
    PopupController& OnNext(Action callback) {
        _nextCallback = std::move(callback);
        return *this;
    }

protected:
    void OnAdded() override { this->Hook(this->View().EventClose, this, &PopupController::CloseHandler); }

    /// Hides the popup, and runs the callback as the panel finishes fading.
    virtual void CloseHandler() {
        this->Hide();
        RookDelayed::Call(this, UIFadeSeconds, [this] { _nextCallback.CallOnce(); });
    }

private:
    Action _nextCallback;
};

}  // namespace Brackwater
