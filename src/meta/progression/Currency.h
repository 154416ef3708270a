#pragma once

#include "game/save/SaveBox.h"
#include "ui/overlays/coins/FlyingCoin.h"

namespace Brackwater {

class FlyingCoinsController;
class InGameController;

/// A currency that can be won or bought: where it is saved, its flying icon and its bar.
struct Currency {
    static const Currency Coins, DioramaCoins, Gems, Tickets;

    int SaveBox::*balance;
    CoinType icon;
    Vec3 (InGameController::*barPosition)() const;
    void (InGameController::*setBar)(float);

    /// Saves the amount, and leaves the bar as it is.
    void Add(int amount) const;

    /// Flies icons for that amount from a point of the UI to the bar.
    FlyingCoinsController& Fly(int amount, Vec3 from) const;

    void ShowBalance() const;
};

}  // namespace Brackwater
