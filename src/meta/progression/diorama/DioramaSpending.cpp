/*
 * Pays coins into the current building and runs the steps that follow a finished building or
 * diorama. A coin icon counts as waiting after LaunchCoin, as flying once SpawnDioramaCoinHandler
 * has paid for it, and as neither once CollectDioramaCoinHandler has upgraded the building. A
 * finished building then leads through a delay and ShowLeadboard to NextBuildingStep, and a
 * finished diorama to RewardStep, PostLeadBoardAction and ArrivalStep. The switch flag spans those
 * steps, and the leaderboard queue keeps their callbacks in order.
 */
#include "battle/cards/Card.h"
#include "battle/units/cameras/CameraService.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/diorama/DioramaController.h"
#include "meta/progression/leadboard/LeadboardController.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/newcard/NewCardController.h"

namespace Brackwater {
namespace {

constexpr CoinType BuildCoin = CoinType::DioramaCoinBuild;
constexpr int RewardCopies = 3;

// In seconds.
constexpr float OutOfCoinsDelay = 1.125f;  // longer than a coin's flight
constexpr float OutOfCoinsLabelDelay = 0.5f;
constexpr float BuildingFinishedDelay = 0.125f;
constexpr float DioramaCompletedDelay = 1;
constexpr float TurnDelay = 1;  // for the diorama to turn to the next building
constexpr float ArrivalDelay = 2;

bool HasCoins() {
    return Saved().dioramaCoins > 0;
}

}  // namespace

void DioramaController::LaunchCoin() {
    // Waiting icons are not yet paid for, so they must not outnumber the coins owned or the coins
    // needed. With 3 coins saved and 5 reserved, a fourth icon has to wait until one of the first
    // three is paid for.
    if (_iconsWaiting >= std::min(Saved().dioramaCoins, _reservedCoins)) return;
    ++_iconsWaiting;
    The<FlyingCoinsController>().SpawnCoins(BuildCoin, 1, View().GetUpgradeButtonPosition(),
                                            View().GetCostLabelPosition());
}

void DioramaController::SpawnDioramaCoinHandler(CoinType type) {
    if (type != BuildCoin) return;
    --_iconsWaiting;
    ++_iconsFlying;
    --_reservedCoins;
    // In the record the coin changes hands at once, so no save ever catches it in the air. The coin that finishes a
    // building brings its places with it, before the building stands.
    --Saved().dioramaCoins;
    ++Saved().currentDioramaValue;
    // This must follow the decrement above: the coin that takes the count from 1 to 0 earns the
    // places, and testing for exactly zero earns them once. Earn also writes the save, so the coin
    // and its places are stored together.
    if (_reservedCoins == 0) LeadboardController::Earn(_currentBuilding->LeadboardValue());
    View().SetDioramaCoinsValue(Saved().dioramaCoins);
    The<InGameController>().SetDioramaCoins(float(Saved().dioramaCoins));
    if (_reservedCoins <= 0 || !HasCoins()) View().ShowUpgradeButton(false);
    if (HasCoins()) return;

    The<SaveSystem>().Save();
    HideCostLabel();
    // When these coins finish the building, what follows that brings the overview.
    if (_reservedCoins <= 0) return;
    Tween::Delay(this, OutOfCoinsDelay, [this] { ShowLeadboard(false, [this] { OutOfCoinsStep(); }); });
}

void DioramaController::CollectDioramaCoinHandler(CoinType type) {
    if (type != BuildCoin) return;
    --_iconsFlying;
    The<SaveSystem>().Save();
    _currentDiorama->Upgrade();
    View().costLabel->UpdateLabel(_currentBuilding->MissingCoins());
}

void DioramaController::SettleCoinsInFlight() {
    The<FlyingCoinsController>().Recall(BuildCoin);
    // Waiting icons have cost nothing and are simply forgotten. Flying ones are already paid for,
    // so each is delivered by hand, and the handler lowers the count that ends the loop. With 2
    // waiting and 3 flying, the building gets 3 upgrades and the save keeps the other 2 coins.
    _iconsWaiting = 0;
    while (_iconsFlying > 0) CollectDioramaCoinHandler(BuildCoin);
}

void DioramaController::OutOfCoinsStep() {
    ScheduleCostLabel(OutOfCoinsLabelDelay);
    View().ShowProgressBar(true);
    ShowOverview();
}

void DioramaController::DioramaBuildingFinishedHandler() {
    BeginBuildingSwitch();
    View().SetProgressBarValue(Progress());
    Tween::Delay(this, BuildingFinishedDelay, [this] { ShowLeadboard(false, [this] { NextBuildingStep(); }); });
}

void DioramaController::BeginBuildingSwitch() {
    // NextBuildingStep or ArrivalStep clears this once the next building has been taken.
    _isBuildingSwitchActive = true;
    View().costLabel->UpdateLabel(0);
    HideCostLabel();
}

void DioramaController::NextBuildingStep() {
    _isBuildingSwitchActive = false;
    TakeCurrentBuilding();
    View().ShowProgressBar(true);
    _currentDiorama->RotateTowardsCurrentBuilding(false);
    // With coins left, the upgrade button comes back with the label's step. Without them, the
    // overview starts after one second and the label is scheduled for a further second.
    if (HasCoins()) return ScheduleCostLabel(TurnDelay, [this] { View().ShowUpgradeButton(true); });
    Tween::Delay(this, TurnDelay, [this] {
        ScheduleCostLabel(TurnDelay);
        ShowOverview();
    });
}

void DioramaController::DioramaCompletedHandler() {
    // Recorded before the delay and the screens that follow, so a game that ends during them has
    // already stored the cards and the next diorama.
    RecordCompletion(true);
    BeginBuildingSwitch();
    View().SetProgressBarValue(1);
    // Forced, so the leaderboard comes up even when coins are left or no new places wait.
    Tween::Delay(this, DioramaCompletedDelay, [this] { ShowLeadboard(true, [this] { RewardStep(); }); });
}

/// Stores the completion, its cards and the step to the next diorama together.
void DioramaController::RecordCompletion(bool withCards) {
    SaveBox& save = Saved();
    const Card* reward = _currentDiorama->CardReward();
    if (withCards && reward && reward->entityData) Inventory::AddItems(*reward->entityData, RewardCopies);
    // Copied before the index moves on. Of 5 dioramas, finishing index 3 stores 3 here and leads
    // to index 4 with value 0, while finishing index 4 leaves both index and value as they are.
    save.lastCompletedDioramaIndex = save.currentDioramaIndex;
    if (save.currentDioramaIndex + 1 < DioramaContainer::Instance()->DioramasCount()) {
        ++save.currentDioramaIndex;
        save.currentDioramaValue = 0;
    }
    The<SaveSystem>().Save();
}

void DioramaController::RewardStep() {
    const Card* reward = _currentDiorama->CardReward();
    if (!reward) return PostLeadBoardAction();
    LockNavBar(true);
    const auto okHandler = [this] {
        LockNavBar(false);
        The<NewCardController>().Hide();
        // The cards are in the inventory already, so this only decides whether the screen still
        // has to move on from the finished diorama.
        if (_isBuildingSwitchActive) PostLeadBoardAction();
    };
    The<NewCardController>().SetCard(*reward).OnOk({this, okHandler}).Show();
}

void DioramaController::PostLeadBoardAction() {
    DioramaContainer& container = *DioramaContainer::Instance();
    container.MoveToNextDiorama();
    // _currentDiorama still holds the diorama from before the move, so equality means that the
    // container stayed where it was.
    if (container.CurrentDiorama() == _currentDiorama.Get()) return ShowOverview();
    LockNavBar(true);
    TakeCurrentBuilding();
    _cameraService->SwitchCamera(CameraType::DioramaOverview);
    Tween::Delay(this, ArrivalDelay, [this] { ArrivalStep(); });
}

void DioramaController::ArrivalStep() {
    _isBuildingSwitchActive = false;
    LockNavBar(false);
    ShowProgress();
    if (!HasCoins()) return ScheduleCostLabel(0, [this] { ShowOverview(); });
    _currentDiorama->RotateTowardsCurrentBuilding(false);
    _cameraService->SwitchCamera(CameraType::DioramaFocus);
    ScheduleCostLabel(TurnDelay, [this] { View().ShowUpgradeButton(true); });
}

void DioramaController::ShowLeadboard(bool forceShow, Action callback) {
    _leadboardRequests.push_back({forceShow, std::move(callback)});
    // A size of one means that no other request is on show. A later one stays queued until
    // FinishLeadboardRequest reaches it.
    if (_leadboardRequests.size() == 1) ServeLeadboardRequest();
}

void DioramaController::ServeLeadboardRequest() {
    // An unforced request with 4 unshown places and 10 coins left finishes at once, and the places
    // stay unshown for a later request.
    const bool isDue =
        _leadboardRequests.front().forceShow || (LeadboardController::UnshownPlaces() > 0 && !HasCoins());
    if (!isDue) return FinishLeadboardRequest();
    LockNavBar(true);
    View().ShowProgressBar(false);
    The<LeadboardController>()
        .SetRange(0, 0)  // the places came with their buildings
        .OnNext({this, &DioramaController::FinishLeadboardRequest})
        .Show();
}

void DioramaController::FinishLeadboardRequest() {
    // Moved out first, because pop_front destroys the request that holds it.
    const Action callback = std::move(_leadboardRequests.front().callback);
    _leadboardRequests.pop_front();
    // Unlocked before the callback, since one such as RewardStep may lock the bar again, and a
    // later unlock would undo that.
    if (_isNavBarLocked) LockNavBar(false);
    callback();
    if (!_leadboardRequests.empty()) ServeLeadboardRequest();
}

}  // namespace Brackwater
