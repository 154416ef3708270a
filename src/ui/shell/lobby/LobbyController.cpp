/*
 * Sets the game up for the lobby and takes it from there into a battle or the settings. Show
 * arranges the hand, badge, camera and progress strip from the saved level, and StartGameHandler
 * rearranges the same shared hand, badge and camera for play. Both ways out call Hide, which
 * closes the lobby's own parts; the shared ones are changed by the handlers themselves. The
 * setters return the controller so that calls can be chained.
 */
#include "ui/shell/lobby/LobbyController.h"

#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/cameras/CameraService.h"
#include "battle/units/cameras/PlayerCameraMover.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "game/ads/AdBreaks.h"
#include "game/ads/AdWrapper.h"
#include "game/analytics/StatsWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/startup/Game.h"
#include "levels/LevelContainer.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "meta/collection/army/UnitUpgrade.h"
#include "meta/collection/boosters/BoosterTimer.h"
#include "meta/progression/missions/MissionManager.h"
#include "meta/progression/pass/BattlePassController.h"
#include "publisher/Services.h"
#include "ui/debug/CheatPanelController.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/settings/SettingsController.h"

namespace Brackwater {
namespace {

constexpr int CheatPanelTaps = 10;
constexpr double CheatPanelTapSeconds = 5;
const Vec3 HandTipPoint{0, 0, 3};

/// Once the collection is open, it is for the player to fill the hand's empty slots.
bool IsHandIncomplete(const LevelContainer& level) {
    // Before the unlock level, or in a level without a cards spawner, a short hand does not hold
    // up the start. After it, 4 known cards of a total of 5 do.
    return Saved().displayLevelIndex >= CollectionUnlockLevelIndex("[CardsSystem]") && level.cardsSpawner &&
           The<CardsSystem>().GetCardsCountWithoutUnknowns() < level.cardsSpawner->totalCardsCount;
}

void MoveHandIntoPlay() {
    auto& hand = The<CardsSystem>();
    hand.UpdateDeckGamePosition().ChangePosition(DeckPositionKind::Game).ChangeCardsRailsKind(CardsRailsKind::Circle);
    // Show switches the cards' interaction off for the lobby, so it has to be switched on again
    // here.
    hand.ReplaceRandomCardsWithRandom().SetAllCardsInteractible(true);
}

void ShowBattleScreens() {
    The<HealthLevelController>().Show();
    The<InGameController>().ShowRestartButton(true);
    BattleOffers::Show();
    The<BattlePassController>().SetLevelBadgeButtonState(false).HideLevelBadge(/*immediate=*/false);
}

void ReportStart() {
    const int level = Saved().displayLevelIndex;
    StatsWrapper::Track(TrackId::LevelStart, "level", level);
    Publisher::Sdk().GetAnalytics().NotifyGameStarted(std::to_string(level));
    MissionManager::IncrementMissionObjective(MissionType::PLAY_GAME);
}

}  // namespace

void LobbyController::OnAdded() {
    Hook(View().EventSettings, this, &LobbyController::SettingsHandler);
    Hook(View().EventStartGame, this, &LobbyController::StartGameHandler);
    Hook(View().EventCheat, this, &LobbyController::CheatPanelHandler);
}

void LobbyController::Show() {
    // A repeated call would put the hand back in its lobby place and switch the camera again.
    if (IsShown()) return;
    // Comes first because the unit upgrade's test below reads CurrentLevel().
    SetCurrentLevel(Saved().displayLevelIndex);
    UpdateLevelProgress();
    The<InGameController>().ShowCurrencyBars();

    auto& hand = The<CardsSystem>();
    hand.ChangePosition(DeckPositionKind::Lobby).ChangeCardsRailsKind(CardsRailsKind::Line);
    hand.SetAllCardsInteractible(false).ShowImmediately();
    // The level in the settings is included: if it is 3, the upgrade is hidden at 2 and shown at
    // 3.
    GetUnitUpgrade().Show(CurrentLevel() >= GameSettings::Instance()->gameplaySettings->levelToShowUnitUpgrade);

    auto& pass = The<BattlePassController>();
    // The counterpart of ShowBattleScreens, which turns the button state off and hides the badge.
    pass.UpdateLevelBadge(/*showLevelUpFX=*/false).SetLevelBadgeButtonState(true).ShowLevelBadge(/*immediate=*/true);

    GetGame().GetCameraService().SwitchCamera(CameraType::Lobby, /*instantly=*/true);
    GetBoosterTimer().Show();
    ScreenController::Show();
}

void LobbyController::Hide() {
    if (!IsShown()) return;
    // The upgrade is closed by its own call, as it was opened by its own in Show.
    GetUnitUpgrade().Show(false);
    ScreenController::Hide();
}

UnitUpgrade& LobbyController::GetUnitUpgrade() const {
    return *View().unitUpgrade;
}

BoosterTimer& LobbyController::GetBoosterTimer() const {
    return *View().boosterTimer;
}

void LobbyController::UpdateLevelProgress() {
    // Levels count from 1 and dots from 0, and the strip starts over after its last dot. Were
    // IndicatorsCount 5, level 5 would give dot 4, level 6 dot 0 and level 7 dot 1. Level 0 or
    // below would give -1, as the remainder keeps its sign in C++, and SetActiveIndicator ignores
    // that.
    View().levelProgress->SetActiveIndicator((std::max(Saved().displayLevelIndex, 0) - 1) % IndicatorsCount);
}

LobbyController& LobbyController::SetProgressLocationFrom(std::string spriteName) {
    View().levelProgress->sprLocationFrom->SetSpriteName(std::move(spriteName));
    return *this;
}

LobbyController& LobbyController::SetProgressLocationTo(std::string spriteName) {
    View().levelProgress->sprLocationTo->SetSpriteName(std::move(spriteName));
    return *this;
}

LobbyController& LobbyController::SetDifficulty(int difficulty) {
    // A negative difficulty uses the term of 1, while 0 keeps a term of its own, `difficulty_0`.
    View().lblDifficulty->SetTerm(fmt::format("difficulty_{}", difficulty < 0 ? 1 : difficulty));
    return *this;
}

LobbyController& LobbyController::SetGameStartButtonInteractable(bool isInteractable) {
    View().btnStart->SetTouchable(isInteractable);
    // The start button is also switched off as an object; the settings button below just stops
    // taking touches.
    View().btnStart->SetActive(isInteractable);
    return *this;
}

LobbyController& LobbyController::SetSettingsButtonInteractable(bool isInteractable) {
    View().btnSettings->SetTouchable(isInteractable);
    return *this;
}

void LobbyController::StartGameHandler() {
    const LevelContainer* level = LevelContainer::Instance();
    if (!level) return;
    auto& navBar = The<NavBarController>();
    // Checked before anything is changed, so a refused start leaves the lobby as it was, with a
    // tip over the hand and a shake of the cards icon to show what is needed.
    if (IsHandIncomplete(*level)) {
        The<FlyingLabelsController>().SpawnLabel(Localization::Translate("lobby_getMoreCards"), HandTipPoint,
                                                 LabelKind::Tip);
        navBar.ShakeIcon(NavBarTarget::Cards);
        return;
    }

    if (HaveAdsBegun(Saved().displayLevelIndex)) AdWrapper::Banner().Show();
    navBar.Hide();
    MoveHandIntoPlay();
    ShowBattleScreens();
    // Not every level need have a mover. Where there is one, it is reset before the gameplay
    // camera takes over.
    if (level->playerCameraMover) level->playerCameraMover->ResetCamera();
    GetGame().GetCameraService().SwitchCamera(CameraType::Gameplay);
    ReportStart();
    // Follows the setup of the battle, and closes the unit upgrade along with the lobby.
    Hide();
    View().FadeIntoPlay();
    // Comes last, when the hand, the screens and the camera have already been told to change for
    // play.
    OnGameStarted();
}

void LobbyController::SettingsHandler() {
    Hide();
    // Hide leaves the hand, the navigation bar and the level badge alone, so they are hidden one
    // by one here.
    The<CardsSystem>().HideImmediately();
    The<NavBarController>().Hide();
    The<BattlePassController>().HideLevelBadge(/*immediate=*/true);
    // The way back goes through the navigation bar's OpenLobby, as the bar was hidden too and not
    // just this screen.
    The<SettingsController>().OnNext([] { The<NavBarController>().OpenLobby(); }).Show();
}

void LobbyController::CheatPanelHandler() {
    // The time runs from the first tap and is not extended by later ones. A first tap at 100
    // seconds lets taps up to 105 count; one at 106 starts again from 1.
    if (Time::Now() > _cheatPanelTapTimestamp) {
        _cheatPanelTapsCount = 0;
        _cheatPanelTapTimestamp = Time::Now() + CheatPanelTapSeconds;
    }
    // Counts the current tap before comparing, so the tenth tap within the time opens the panel.
    if (++_cheatPanelTapsCount >= CheatPanelTaps) The<CheatPanelController>().Show();
}

}  // namespace Brackwater
