#pragma once

#include "ui/kit/pattern/PopupController.h"
#include "ui/shell/rateus/RateUsView.h"

namespace Brackwater {

/// Asks for a rating of one to five stars, which goes no further than the log. Start-up does not create it.
class RateUsController : public PopupController<RateUsView> {
public:
    void Show() override;

    DESCRIBE(RateUsController, ScreenControllerBase)

private:
    void OnAdded() override;
    void RateHandler(int stars);
    void FinishRating(int stars);

    DelayedCall _maybeLaterCall;
};

}  // namespace Brackwater
