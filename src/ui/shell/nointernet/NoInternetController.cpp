/*
 * Checks the connection at intervals or on the player's request, and shows or hides the popup to
 * match the result.
 */
#include "ui/shell/nointernet/NoInternetController.h"

#include "engine/core/Time.h"
#include "game/startup/Game.h"
#include "ui/shell/nointernet/Connectivity.h"

namespace Brackwater {

void NoInternetController::OnAdded() {
    Hook(View().EventTryAgain, this, &NoInternetController::Probe);
}

void NoInternetController::Execute() {
    if (!HasView() || Time::Now() <= _lastCheck) return;
    Probe();
    // Holds the time after which the next check may run, not that of the last one.
    _lastCheck = Time::Now() + _checkInternetInterval;
}

void NoInternetController::Probe() {
    GetGame().StartRoutine(ProbeConnection({this, &NoInternetController::ProbeResultHandler}));
}

void NoInternetController::ProbeResultHandler(bool isConnected) {
    // Acts only when the popup disagrees with the result.
    if (isConnected && IsActive()) Hide();
    if (!isConnected && !IsActive()) Show();
}

}  // namespace Brackwater
