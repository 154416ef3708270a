/*
 * Leads from a lost level back to the lobby, through either a restart or a paid skip. Both routes
 * end the choice, hide the screen, update the save and, after a short delay, load behind the
 * cover. `_wasRewarded` tells the closing of a video whether the skip has already been paid.
 */
#include "levels/screens/gameover/GameOverController.h"

#include "framework/delayed/RookDelayed.h"
#include "game/ads/AdBreaks.h"
#include "game/analytics/StatsWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "levels/screens/LevelChange.h"
#include "publisher/Services.h"
#include "ui/kit/payment/Payment.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr float LoadDelay = 0.25f;

void OpenLobby() {
    The<NavBarController>().OpenLobby();
}

}  // namespace

void GameOverController::OnAdded() {
    Hook(View().EventRestart, this, &GameOverController::RestartHandler);
    Hook(View().EventSkip, this, &GameOverController::SkipHandler);
}

void GameOverController::Show() {
    const bool isAdDue = HaveAdsBegun(Saved().displayLevelIndex) && !Remote().AdFrequency.InterstitialAfterDebriefing;
    AfterInterstitial(isAdDue, InterPlace::LevelFail, {this, &GameOverController::ShowInternal});
}

void GameOverController::ShowInternal() {
    const int level = Saved().displayLevelIndex;
    _wasRewarded = false;
    View().SetLevelValue(level);
    // Fractions are cut off, not rounded: 12.9 is shown as 12.
    View().SetEarnedCoinsValue(TruncateToInt(Saved().coinsEarned));
    View().btnSkip->ShowPaymentLook();
    ScreenController::Show();

    StatsWrapper::Track(TrackId::LevelFailed, "level", level);
    Publisher::Sdk().GetAnalytics().NotifyGameFinished(false, float(Saved().coins), std::to_string(level));
}

void GameOverController::SkipHandler() {
    const auto paid = [this] {
        // Set before anything else, so that a video closing after the payment finds it and does
        // not start a restart on top of the skip.
        _wasRewarded = true;
        Hide();
        SkipLevel();
    };
    Payment{.place = RewardPlace::FailSkipLevel,
            .setting = Payment::Setting::Battle,
            .onAccepted = {this, &GameOverController::EndChoice},
            .onPaid = {this, paid},
            .onVideoClosed = {this, &GameOverController::VideoClosedHandler}}
        .Pay();
}

// A video that was not watched to its end turns the skip into a restart.
void GameOverController::VideoClosedHandler() {
    if (_wasRewarded) return;
    Hide();
    // Passed as due without the level and setting tests that `Show` makes.
    AfterInterstitial(true, InterPlace::LevelFail, {this, &GameOverController::RestartLevel});
}

void GameOverController::RestartHandler() {
    EndChoice();
    Hide();
    RestartLevel();
}

void GameOverController::EndChoice() {
    RemoveHandlers();
    View().ShowSkipButton(false);
    View().ShowRestartButton(false);
}

void GameOverController::SkipLevel() {
    // Must come first, as `LoadSaved` reads the index that this raises. It also saves, so the skip
    // is kept if the game ends during the delay.
    LevelChange::CountAsPassed();
    RookDelayed::Call(this, LoadDelay, [this] { LevelChange::LoadSaved(GetGame(), &OpenLobby); });
}

void GameOverController::RestartLevel() {
    // The skip route clears this in `CountAsPassed`. Here both level indices stay as they are, so
    // the same level is played again.
    Saved().coinsEarned = 0;
    The<SaveSystem>().Save();
    RookDelayed::Call(this, LoadDelay, [this] { LevelChange::Reload(GetGame(), &OpenLobby); });
}

}  // namespace Brackwater
