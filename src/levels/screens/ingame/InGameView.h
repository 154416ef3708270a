#pragma once

#include <vector>

#include "levels/finals/LevelFinalWidgets.h"
#include "levels/screens/ingame/InGameBars.h"
#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// The currency bars and the battle's own controls. Each is switched off until it is asked for.
class InGameView : public ScreenView {
public:
    Ref<CashBar> cashBar;
    Ref<CashBar> gemsBar;
    Ref<CashBar> dioramaCashBar;
    Ref<CashBar> ticketsBar;
    Ref<ButtonsBar> buttonsBar;
    Ref<LevelFinalProgressBar> levelFinalProgressBar;
    Ref<LevelFinalCountdownTimer> levelFinalCountdownTimer;
    Ref<Object> cameraRotationTutorPoint;
    std::vector<float> CurrencyBarOffsets;  // the heights of the bars' slots, from the top

    DESCRIBE(InGameView, ScreenView,
             FIELDS(cashBar, gemsBar, dioramaCashBar, ticketsBar, buttonsBar, levelFinalProgressBar,
                    levelFinalCountdownTimer, cameraRotationTutorPoint, CurrencyBarOffsets))
};

}  // namespace Brackwater
