#pragma once

#include "ui/debug/CheatPanelView.h"
#include "ui/kit/pattern/PopupController.h"

namespace Brackwater {

/// The hidden developer's panel. It lies over the lobby, and stays open while the level changes behind it.
class CheatPanelController : public PopupController<CheatPanelView> {
public:
    void Show() override;

    DESCRIBE(CheatPanelController, ScreenControllerBase)

private:
    void OnAdded() override;
    void GetSomeCardsHandler();
    void NextLevelHandler();
};

}  // namespace Brackwater
