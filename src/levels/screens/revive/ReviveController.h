#pragma once

#include "levels/screens/revive/ReviveView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// Offers a fallen army back for a ticket or a video. It only reports the outcome, and stays until a listener hides it.
/// The level listens to it, but nothing opens it at present.
class ReviveController : public ScreenController<ReviveView>, public IExecuteSystem {
public:
    Event<> OnRevive;
    Event<> OnReviveCancelled;

    void Show() override;
    void Execute() override { View().CountDown(); }

    DESCRIBE(ReviveController, ScreenControllerBase)

private:
    void OnAdded() override;
    void ReviveHandler();
    void CancelHandler();

    bool _wasRewarded = false;
};

}  // namespace Brackwater
