#pragma once

#include <array>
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

    /// In the order of their slots.
    std::array<CashBar*, 4> CurrencyBars() const { return {cashBar, gemsBar, dioramaCashBar, ticketsBar}; }

    /// All that drops in at the top of the screen, which the badges and the army stay below: the currency bars and the
    /// restart button.
    std::array<SlidingBar*, 5> TopBars() const {
        const auto currencies = CurrencyBars();
        return {currencies[0], currencies[1], currencies[2], currencies[3], buttonsBar};
    }

    DESCRIBE(InGameView, ScreenView,
             FIELDS(cashBar, gemsBar, dioramaCashBar, ticketsBar, buttonsBar, levelFinalProgressBar,
                    levelFinalCountdownTimer, cameraRotationTutorPoint, CurrencyBarOffsets))
};

}  // namespace Brackwater
