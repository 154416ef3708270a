#pragma once

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/newcard/NewCardView.h"

namespace Brackwater {

class Card;

/// Shows a card that the player has just obtained: `SetCard(card).OnOk(callback).Show()`. The callback hides the popup.
class NewCardController : public ScreenController<NewCardView> {
public:
    /// Shows a copy of the card's template, which takes no taps.
    NewCardController& SetCard(const Card& card);

    /// Replaces the callback that runs once, when the OK button has been pressed and has faded.
    NewCardController& OnOk(Action callback);

    void Show() override;
    void Hide() override;

    DESCRIBE(NewCardController, ScreenControllerBase)

private:
    void OnAdded() override;
    void OkHandler();

    Action _okCallback;
    TweenSlot _okButtonDelay;
};

}  // namespace Brackwater
