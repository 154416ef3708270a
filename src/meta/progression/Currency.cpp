/*
 * Ties each currency's saved balance, flying icon and bar together through member pointers, so
 * that one set of methods serves them all. Adding, flying icons and refreshing the bar are
 * separate steps for the caller to combine.
 */
#include "meta/progression/Currency.h"

#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/overlays/coins/FlyingCoinsController.h"

namespace Brackwater {
namespace {

using Bars = InGameController;

constexpr int MostIcons = 50;

}  // namespace

const Currency Currency::Coins{&SaveBox::coins, CoinType::Coin, &Bars::GetCashBarPosition, &Bars::SetCash};
const Currency Currency::DioramaCoins{&SaveBox::dioramaCoins, CoinType::DioramaCoinReward,
                                      &Bars::GetDioramaCashBarPosition, &Bars::SetDioramaCoins};
const Currency Currency::Gems{&SaveBox::gems, CoinType::Gem, &Bars::GetGemsBarPosition, &Bars::SetGems};
const Currency Currency::Tickets{&SaveBox::tickets, CoinType::Ticket, &Bars::GetTicketsBarPosition, &Bars::SetTickets};

// The new balance is written to the save at once; the bar shows it after ShowBalance.
void Currency::Add(int amount) const {
    AddTo(Saved().*balance, amount);
    The<SaveSystem>().Save();
}

FlyingCoinsController& Currency::Fly(int amount, Vec3 from) const {
    // The bar's position is read at each call, so the icons head for where it is now.
    const Vec3 to = (The<Bars>().*barPosition)();
    // An amount of 500 sends 50 icons, and one of 20 sends 20.
    return The<FlyingCoinsController>().SpawnCoins(icon, std::min(amount, MostIcons), from, to);
}

void Currency::ShowBalance() const {
    (The<Bars>().*setBar)(float(Saved().*balance));
}

}  // namespace Brackwater
