/*
 * Drives the currency bars, the restart button and the final gauges of the overlay. Most calls
 * return the controller so that they chain, and those that show, hide or restack a top bar also
 * work out anew how far the health badges must stay down. A click on restart goes by way of the
 * interstitial step to RestartLevel, which clears the battle, reloads the level and then opens the
 * lobby.
 */
#include "levels/screens/ingame/InGameController.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "framework/delayed/RookDelayed.h"
#include "game/ads/AdBreaks.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "levels/screens/LevelChange.h"
#include "levels/screens/message/ConstantMessageController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/screens/revive/ReviveController.h"
#include "levels/screens/tutorials/TutorialController.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

const Vec3 FlightTargetOffset{30, 0, 0};
constexpr float LobbyDelay = 0.7f;
constexpr float BadgeGap = 8;  // UI units between the lowest bar and the badges, which the bars' icons overhang

}  // namespace

void InGameController::OnAdded() {
    View().buttonsBar->EventRestart.Add(this, &InGameController::RestartHandler);
}

void InGameController::SetTickets(float value) {
    View().ticketsBar->CountTo(value);
    // At zero the bar slides out while its number still counts down. A call that leaves the
    // visibility as it was starts no new slide.
    ShowTicketsBar(value > 0);
}

InGameController& InGameController::SetValue(CashBar& bar, int value) {
    bar.SetValue(value);
    return *this;
}

InGameController& InGameController::ShowBar(CashBar& bar, bool isVisible) {
    bar.Show(isVisible);
    KeepBadgesBelowBars();
    return *this;
}

// The top edge of the UI lies at half its height. With a height of 1920 that is 960, so a shown
// bar whose lower edge is at 800 gives a clearance of 960 - 800 + 8 = 168. With no bar shown only
// the gap of 8 is left.
void InGameController::KeepBadgesBelowBars() const {
    float lowest = UISize().y / 2;
    for (const SlidingBar* bar : View().TopBars()) {
        // IsShown and not the active state, since a bar that is sliding out stays active until its
        // fade ends but should no longer hold the badges down.
        if (bar->IsShown()) lowest = std::min(lowest, UIRectOf(bar->Widget()).min.y);
    }
    The<HealthLevelController>().SetTopClearance(UISize().y / 2 - lowest + BadgeGap);
}

Vec3 InGameController::TargetOf(const CashBar& bar) {
    return UIPositionOf(bar.GetObject()) + FlightTargetOffset;
}

InGameController& InGameController::SetupGemCurrencyRemote(bool hasGems) {
    const InGameView& view = View();
    // Only the height differs between slots; the other two coordinates come from the cash bar, so
    // that the stack lines up with it.
    Vec3 position = view.cashBar->GetObject().LocalPosition();
    auto slot = view.CurrencyBarOffsets.begin();
    for (CashBar* bar : view.CurrencyBars()) {
        if (slot == view.CurrencyBarOffsets.end()) break;
        // The skip comes before the slot is advanced, so a missing gems bar leaves no hole. With
        // offsets -50, -120, -190 and -260, the diorama bar then takes -120 and the tickets bar
        // -190. If the offsets run out, the remaining bars stay where they are.
        if (bar == view.gemsBar && !hasGems) continue;
        position.y = *slot++;
        bar->GetObject().SetLocalPosition(position);
    }
    KeepBadgesBelowBars();
    return *this;
}

void InGameController::ShowCurrencyBars() {
    const SaveBox& saved = Saved();
    const bool hasGems = Remote().GemCurrency.IsEnabled;
    SetCashValue(saved.coins).SetGemsValue(saved.gems).SetDioramaCoinsValue(saved.dioramaCoins);
    ShowCashBar(true).ShowGemsBar(hasGems).ShowDioramaCashBar(true).SetTicketsValue(saved.tickets);
    ShowLevelFinalProgressBar(false, true).ShowLevelFinalCountdownTimer(false, true);
    SetupGemCurrencyRemote(hasGems).ShowRestartButton(false).Show();
}

InGameController& InGameController::ShowRestartButton(bool isVisible) {
    isVisible ? View().buttonsBar->Show() : View().buttonsBar->Hide();
    KeepBadgesBelowBars();
    return *this;
}

InGameController& InGameController::ShowLevelFinalProgressBar(bool isVisible, bool immediate) {
    LevelFinalWidget& bar = *View().levelFinalProgressBar;
    isVisible ? bar.Show(immediate) : bar.Hide(immediate);
    return *this;
}

InGameController& InGameController::ShowLevelFinalCountdownTimer(bool isVisible, bool immediate) {
    LevelFinalWidget& timer = *View().levelFinalCountdownTimer;
    isVisible ? timer.Show(immediate) : timer.Hide(immediate);
    return *this;
}

void InGameController::RestartHandler() {
    AfterInterstitial(HaveAdsBegun(Saved().displayLevelIndex), InterPlace::LevelFail,
                      {this, &InGameController::RestartLevel});
}

void InGameController::RestartLevel() {
    ClearBattle();
    // The lobby's delay starts in the reload's callback and not at the click, so the time that the
    // reload takes is not part of the 0.7 seconds.
    LevelChange::Reload(
        GetGame(),
        {this, [this] { RookDelayed::Call(this, LobbyDelay, [] { The<NavBarController>().OpenLobby(); }); }});
}

void InGameController::ClearBattle() {
    ShowRestartButton(false).ShowLevelFinalProgressBar(false, false).ShowLevelFinalCountdownTimer(false, false);
    StopLevelFinalCountdownTimer();
    The<PredictionSystem>().SetEnabled(false);
    The<CardsSystem>().HideCardPicker().Reset();
    The<HealthLevelController>().Hide();
    The<TutorialController>().Hide();
    BattleOffers::Hide();
    The<ConstantMessageController>().Hide();
    The<ReviveController>().Hide();
}

}  // namespace Brackwater
