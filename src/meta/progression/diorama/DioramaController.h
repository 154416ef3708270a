#pragma once

#include <deque>

#include "meta/progression/diorama/DioramaView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

class CameraService;
class Diorama;
class DioramaBuilding;
enum class CoinType;

/// The Diorama tab. While the player holds its button, coins fly one by one into a building. A finished building earns
/// places on the leaderboard, and a finished diorama earns cards and opens the next one.
///
/// DioramaController.cpp opens, closes and browses; DioramaSpending.cpp follows the coins and what they finish.
class DioramaController : public ScreenController<DioramaView>, public IExecuteSystem {
public:
    void Show() override;
    void Hide() override;
    void Execute() override;

    /// The visit that a win with the coins for a building leads to: the town without the nav bar, from which its own
    /// Continue leads on to the lobby. It is stored as owed until the player leaves it.
    void Visit(int wonLevel);

    /// Goes on with the visit during which the game ended, or else opens the lobby in its place. False when none is
    /// owed.
    bool ResumeVisit();

    /// Unless it is forced, the leaderboard waits until the coins have run out, so as not to break into the building.
    /// The callback runs after it, or at once without it. One that is asked for during another follows that.
    void ShowLeadboard(bool forceShow, Action callback);

    DESCRIBE(DioramaController, ScreenControllerBase, INJECT(_cameraService),
             PROPERTIES(_hasShown, _isUpgrading, _isBuildingSwitchActive, _reservedCoins))

private:
    struct LeadboardRequest {
        bool forceShow;
        Action callback;
    };

    void OnAdded() override;
    void LoadSavedDiorama();
    void TakeCurrentBuilding();
    void OpeningStep();
    void ShowOverview();
    void ShowProgress();
    void ShowCostLabel();
    void HideCostLabel();
    void ScheduleCostLabel(float delay, Action step = {});
    void LockNavBar(bool isLocked);
    float Progress() const;

    void FocusButtonHandler();
    void UnfocusButtonHandler();
    void Browse(bool isForward);
    void UpgradeDioramaButtonHandler(bool state) { _isUpgrading = state; }
    void ContinueButtonHandler();

    void LaunchCoin();
    void SpawnDioramaCoinHandler(CoinType type);
    void CollectDioramaCoinHandler(CoinType type);
    void SettleCoinsInFlight();
    void OutOfCoinsStep();
    void DioramaBuildingFinishedHandler();
    void NextBuildingStep();
    void DioramaCompletedHandler();
    void BeginBuildingSwitch();
    void RecordCompletion(bool withCards);
    void RewardStep();
    void PostLeadBoardAction();
    void ArrivalStep();
    void ServeLeadboardRequest();
    void FinishLeadboardRequest();

    Ref<CameraService> _cameraService;
    Ref<Diorama> _currentDiorama;
    Ref<DioramaBuilding> _currentBuilding;  // lags behind the diorama's during a switch

    bool _hasShown = false;
    bool _isUpgrading = false;
    bool _isBuildingSwitchActive = false;
    bool _isNavBarLocked = false;
    int _reservedCoins = 0;                           // that the building needs beyond those already spent
    int _iconsWaiting = 0;                            // launched, and not yet paid for
    int _iconsFlying = 0;                             // paid for, and not yet arrived
    std::deque<LeadboardRequest> _leadboardRequests;  // the first is on show
    Color _defaultSkyboxColor;
    Color _defaultFogColor;
    TweenSlot _costLabelCall;
};

}  // namespace Brackwater
