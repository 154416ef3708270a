#pragma once

#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// A button that a ticket or a rewarded video pays for. It shows which, and keeps its loading look until a video is
/// ready; any number of them may wait at once.
class RewardedButton : public UIButtonTrigger {
public:
    Ref<UIWidget> sprRV;
    Ref<UIWidget> sprTicket;
    Ref<UIWidget> lblFree;  // optional; shown in place of the icons

    /// The ticket when one is at hand or forced; else the video, or the wait for one.
    void ShowPaymentLook();
    void ShowPaymentLook(bool isTicket);

    /// Neither icon, for a free use.
    void ShowFreeLook();

    /// The price as the caption; and when the coins fall short of it, the rewarded look with its payment.
    void ShowPrice(int price);

    DESCRIBE(RewardedButton, UIButtonTrigger, FIELDS(sprRV, sprTicket, lblFree))

private:
    void ShowIcons(bool video, bool ticket);
    void VideoReadyHandler();
};

}  // namespace Brackwater
