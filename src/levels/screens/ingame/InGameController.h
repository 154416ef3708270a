#pragma once

#include "levels/screens/ingame/InGameView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// The overlay that is there from the first lobby on: the four currency bars, the restart button of a running level,
/// and the gauges of the castle finals. Whatever grants or spends a currency tells its bar.
class InGameController : public ScreenController<InGameView> {
public:
    // What each bar is counting towards. The tickets bar shows only while there are tickets.
    float Cash() const { return View().cashBar->Value(); }
    float Gems() const { return View().gemsBar->Value(); }
    float DioramaCoins() const { return View().dioramaCashBar->Value(); }
    float Tickets() const { return View().ticketsBar->Value(); }
    void SetCash(float value) { View().cashBar->CountTo(value); }
    void SetGems(float value) { View().gemsBar->CountTo(value); }
    void SetDioramaCoins(float value) { View().dioramaCashBar->CountTo(value); }
    void SetTickets(float value);

    // The same at once, without counting.
    InGameController& SetCashValue(int value) { return SetValue(*View().cashBar, value); }
    InGameController& SetGemsValue(int value) { return SetValue(*View().gemsBar, value); }
    InGameController& SetDioramaCoinsValue(int value) { return SetValue(*View().dioramaCashBar, value); }
    InGameController& SetTicketsValue(int value) {
        return SetValue(*View().ticketsBar, value).ShowTicketsBar(value > 0);
    }

    InGameController& ShowCashBar(bool isVisible) { return ShowBar(*View().cashBar, isVisible); }
    InGameController& ShowGemsBar(bool isVisible) { return ShowBar(*View().gemsBar, isVisible); }
    InGameController& ShowDioramaCashBar(bool isVisible) { return ShowBar(*View().dioramaCashBar, isVisible); }
    InGameController& ShowTicketsBar(bool isVisible) { return ShowBar(*View().ticketsBar, isVisible); }
    bool GetCashBarVisible() const { return View().cashBar->GetObject().IsActive(); }

    // Where flying icons go, in UI space.
    Vec3 GetCashBarPosition() const { return TargetOf(*View().cashBar); }
    Vec3 GetGemsBarPosition() const { return TargetOf(*View().gemsBar); }
    Vec3 GetDioramaCashBarPosition() const { return TargetOf(*View().dioramaCashBar); }
    Vec3 GetTicketsBarPosition() const { return TargetOf(*View().ticketsBar); }

    /// Stacks the bars, with or without a slot for the gems.
    InGameController& SetupGemCurrencyRemote(bool hasGems);

    /// The overlay as between levels: each balance as the save holds it, and none of the battle's pieces.
    void ShowCurrencyBars();

    Object& CameraRotationTutorPoint() const { return *View().cameraRotationTutorPoint; }

    InGameController& ShowRestartButton(bool isVisible);

    // The gauges of the towers final.
    InGameController& ShowLevelFinalProgressBar(bool isVisible, bool immediate);
    InGameController& ShowLevelFinalCountdownTimer(bool isVisible, bool immediate);
    void SetLevelFinalProgressBarValue(float value, bool immediate) {
        View().levelFinalProgressBar->SetProgress(value, immediate);
    }
    void SetLevelFinalSecondBoosterState(bool isWon) { View().levelFinalProgressBar->SetSecondBoosterState(isWon); }
    void SetLevelFinalThirdBoosterState(bool isWon) { View().levelFinalProgressBar->SetThirdBoosterState(isWon); }
    void StartLevelFinalCountdownTimer(int seconds) { View().levelFinalCountdownTimer->StartTimer(seconds); }
    void StopLevelFinalCountdownTimer() { View().levelFinalCountdownTimer->StopTimer(); }

    /// Drops the running battle and opens the same level's lobby. Nothing is saved.
    void RestartLevel();

    /// Takes the hand, the aim and every battle overlay off the screen, before a level is left half played.
    void ClearBattle();

    DESCRIBE(InGameController, ScreenControllerBase, PROPERTIES(Cash, Gems, DioramaCoins, Tickets))

private:
    void OnAdded() override;
    void RestartHandler();
    InGameController& SetValue(CashBar& bar, int value);
    InGameController& ShowBar(CashBar& bar, bool isVisible);
    static Vec3 TargetOf(const CashBar& bar);

    /// Keeps the units' badges below the bars and the button that are shown, where they rest.
    void KeepBadgesBelowBars() const;
};

}  // namespace Brackwater
