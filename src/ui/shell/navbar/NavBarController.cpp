/*
 * Turns a tab's click into a change of screens and keeps the bar's locks, dots and offer banner up
 * to date. Clicks from the view end in SwitchInterface, which applies a cooldown, hides what the
 * new tab does not need, shows the rest and marks the button. Show rebuilds the bar from the
 * remote config and the save. The banner runs beside this: each step starts a timed routine that
 * takes the next step in the same direction.
 */
#include "ui/shell/navbar/NavBarController.h"

#include "battle/cards/hand/CardsSystem.h"
#include "engine/core/Time.h"
#include "game/ads/AdBreaks.h"
#include "game/ads/AdWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/progression/daily/DailyRewardsCanvasScreen.h"
#include "meta/progression/diorama/DioramaController.h"
#include "meta/progression/missions/MissionCanvasScreen.h"
#include "meta/progression/missions/MissionManager.h"
#include "meta/progression/offers/NavBarOfferContainer.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/pass/BattlePassController.h"
#include "meta/progression/shop/ShopController.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

using enum NavBarTarget;

constexpr int ShortestBannerSeconds = 3;
constexpr int DefaultBannerSeconds = 5;

}  // namespace

void NavBarController::OnAdded() {
    Hook(View().OnNavBarButtonClick, this, &NavBarController::TabHandler);
    OfferCarousel& banner = View().Banner();
    Hook(banner.bannerButton->EventClick, this, &NavBarController::BannerHandler);
    Hook(banner.nextBannerButton->EventClick, this, &NavBarController::NextBanner);
    Hook(banner.prevBannerButton->EventClick, this, &NavBarController::PrevBanner);
    Show();
}

void NavBarController::Show() {
    const int level = Saved().displayLevelIndex;
    if (HaveAdsBegun(level)) AdWrapper::Banner().Hide();
    SetActiveState(Missions, Remote().MissionAndRewardsConfig.UseMissions);
    RecalculateWidth();

    const int unlockLevel = CollectionUnlockLevelIndex("[NavBarController]");
    // With an unlock index of 4, level index 3 still locks both tabs and 4 opens them.
    for (NavBarTarget tab : {Cards, Shop}) SetLockedState(tab, level < unlockLevel, unlockLevel);
    // Follows the locks, because a button refuses a dot while it is locked.
    UpdateToDoStates();
    ScreenController::Show();

    View().Banner().HasAvailableOffers() ? NextBanner() : SetBannerVisible(false);
}

// Returns the controller even when the switch is dropped, so a chained call such as the Show in
// OpenLobby still runs.
NavBarController& NavBarController::SwitchInterface(NavBarTarget target, bool initializeButtons) {
    const double now = Time::UnscaledNow();
    if (_lastSwitchTime && now < *_lastSwitchTime + View().SwitchInterfaceCooldown()) return *this;
    // Only an accepted switch sets the time, so repeated taps do not prolong the wait. At a
    // cooldown of 0.3, a switch at 10.0 drops one at 10.2 and lets one at 10.4 through.
    _lastSwitchTime = now;
    if (target >= Missions && target <= Shop) ShowScreensOf(target);
    if (initializeButtons) InitializeButtons(target);
    return *this;
}

// All that the tab does not show is hidden before anything is shown.
void NavBarController::ShowScreensOf(NavBarTarget target) {
    // Missions opens over the lobby, so the lobby, the hand and the level badge stay for both
    // tabs. Cards keeps the hand but not the lobby.
    const bool showsLobby = target == Lobby || target == Missions;
    const bool showsHand = showsLobby || target == Cards;

    DailyRewardsCanvasScreen::Instance()->Hide(/*force=*/true);
    if (target != Missions) MissionCanvasScreen::Instance()->Hide();
    if (target != NavBarTarget::Diorama) The<DioramaController>().Hide();
    if (!showsHand) The<CardsSystem>().HideImmediately();
    if (!showsLobby) The<LobbyController>().Hide();
    if (!showsLobby) The<BattlePassController>().HideLevelBadge(/*immediate=*/true);
    if (target != Cards) The<CollectionController>().Hide();
    if (target != Shop) The<ShopController>().Hide();

    if (target == Missions) MissionCanvasScreen::Instance()->Show();
    if (showsHand) The<CardsSystem>().ShowImmediately();
    if (showsLobby) The<LobbyController>().Show();
    if (showsLobby) The<BattlePassController>().ShowLevelBadge(/*immediate=*/true);
    if (target == NavBarTarget::Diorama) The<DioramaController>().Show();
    if (target == Cards) {
        The<CollectionController>().Show();
        // Opening the tab counts as having seen the new cards. The flag is cleared and saved along
        // with the dot, or the next UpdateToDoStates would bring the dot back.
        SetToDoState(Cards, false);
        Saved().hasNewCards = false;
        The<SaveSystem>().Save();
    }
    if (target == Shop) The<ShopController>().Show();
    SetBannerVisible(target == Lobby);
}

NavBarController& NavBarController::SetInteractibleState(bool isInteractible) {
    View().SetInteractibleState(isInteractible);
    return *this;
}

NavBarController& NavBarController::SetTutorialState(NavBarTarget target, bool isPointedAt) {
    // Like the setters below, this does nothing when the bar has no tab with that target.
    return Tell(target, &NavBarButton::SetTutorialState, isPointedAt);
}

NavBarController& NavBarController::SetToDoState(NavBarTarget target, bool hasToDo) {
    return Tell(target, &NavBarButton::SetToDoState, hasToDo);
}

NavBarController& NavBarController::SetActiveState(NavBarTarget target, bool isActive) {
    return Tell(target, &NavBarButton::SetActiveState, isActive);
}

NavBarController& NavBarController::SetLockedState(NavBarTarget target, bool isLocked, int unlockLevel) {
    return Tell(target, &NavBarButton::SetLockedState, isLocked, unlockLevel);
}

NavBarController& NavBarController::ShakeIcon(NavBarTarget target) {
    return Tell(target, &NavBarButton::ShakeIcon);
}

void NavBarController::UpdateToDoStates() {
    SetToDoState(Missions, MissionManager::Instance()->CheckHasCompletedMissions());
    SetToDoState(Cards, Saved().hasNewCards);
}

void NavBarController::SetBannerVisible(bool isVisible) {
    if (isVisible == _bannerIsVisible) return;
    // Keeps the outcome, not the request: if nothing is on sale the field stays false, and a later
    // request to show the banner checks the offers again.
    _bannerIsVisible = isVisible && View().Banner().HasAvailableOffers();
    View().Banner().SetActive(_bannerIsVisible);
}

void NavBarController::BannerHandler() {
    const NavBarOfferContainer* slot = View().Banner().CurrentOffer();
    if (!slot) return;
    auto& offers = The<OfferController>();
    // If the offer screen does not take the pack, the tap leads to the shop tab instead, subject
    // to the usual cooldown.
    if (offers.TryShowOffer(slot->GetOfferPack().productId)) return offers.Show();
    SwitchInterface(Shop);
}

void NavBarController::NextBanner() {
    View().Banner().NextOffer();
    RepeatLater(&NavBarController::NextBanner);
}

void NavBarController::PrevBanner() {
    View().Banner().PreviousOffer();
    RepeatLater(&NavBarController::PrevBanner);
}

// The routine is the view's, so that it stops when the bar is hidden.
void NavBarController::RepeatLater(BannerStep step) {
    // Ends the wait that is still pending, so that a tap on an arrow restarts the countdown and
    // does not leave two of them stepping the banner.
    _autoAdvance.Stop();
    _autoAdvance = View().StartRoutine(WaitAndStep(step));
}

Routine NavBarController::WaitAndStep(BannerStep step) {
    const int seconds = Remote().OffersAB.secondsToShowNextBanner;
    // A configured 2 gives 5 seconds, not 3, because values under the minimum fall back to the
    // default; 3 and above are used as they are.
    co_await Seconds(float(seconds < ShortestBannerSeconds ? DefaultBannerSeconds : seconds));
    (this->*step)();
}

}  // namespace Brackwater
