/*
 * Runs the screen on which saved coins build up the dioramas, and connects its buttons, the flying
 * coins and the container. Show loads the saved state, keeps the sky and fog colours it found and
 * picks the opening camera; Hide undoes this and ends the visit. _currentDiorama, _currentBuilding
 * and _reservedCoins mirror the container and are taken afresh by TakeCurrentBuilding after a
 * load. Visit and ResumeVisit keep the won level in the save, so that a visit cut short can be
 * taken up again. _hasShown guards the parts that need the container.
 */
#include "meta/progression/diorama/DioramaController.h"

#include "battle/units/cameras/CameraService.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/LevelContainer.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/leadboard/LeadboardController.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[DioramaController]";
constexpr float OpeningDelay = 0.125f;
constexpr float UnfocusLabelDelay = 0.5f;

DioramaContainer& Container() {
    return *DioramaContainer::Instance();
}

}  // namespace

void DioramaController::OnAdded() {
    Hook(View().OnFocusButtonClicked, this, &DioramaController::FocusButtonHandler);
    Hook(View().OnUnfocusButtonClicked, this, &DioramaController::UnfocusButtonHandler);
    Hook(View().OnPreviousDioramaButtonClicked, this, [this] { Browse(false); });
    Hook(View().OnNextDioramaButtonClicked, this, [this] { Browse(true); });
    Hook(View().OnUpgradeDioramaButtonClicked, this, &DioramaController::UpgradeDioramaButtonHandler);
    Hook(View().OnContinueButtonClicked, this, &DioramaController::ContinueButtonHandler);
    Hook(The<FlyingCoinsController>().EventCoinSpawn, this, &DioramaController::SpawnDioramaCoinHandler);
    Hook(The<FlyingCoinsController>().EventCoinCollect, this, &DioramaController::CollectDioramaCoinHandler);
    if (DioramaContainer* container = DioramaContainer::Instance()) {
        Hook(container->OnCurrentDioramaBuildingFinished, this, &DioramaController::DioramaBuildingFinishedHandler);
        Hook(container->OnCurrentDioramaCompleted, this, &DioramaController::DioramaCompletedHandler);
    }
}

void DioramaController::Show() {
    if (_hasShown || !DioramaContainer::Instance()) return;
    // The colours have to be read before LoadSavedDiorama, since focusing the saved diorama there
    // replaces them at once.
    _defaultSkyboxColor = Camera::Main()->backgroundColor;
    _defaultFogColor = Lighting::Current().fogColor;
    _hasShown = true;
    if (LevelContainer* level = LevelContainer::Instance()) level->Hide();
    LoadSavedDiorama();

    // A building that still lacks coins means there is work left. Only with coins in hand as well
    // does the screen open close up and without the focus and continue buttons; otherwise it opens
    // on the overview.
    const bool isUnfinished = _reservedCoins > 0;
    const bool canBuild = isUnfinished && Saved().dioramaCoins > 0;
    if (isUnfinished) {
        _currentDiorama->RotateTowardsCurrentBuilding(true);
        ScheduleCostLabel(OpeningDelay, [this] { OpeningStep(); });
    }
    View().ShowFocusButton(!canBuild && _currentDiorama).ShowContinueButton(!canBuild);
    _cameraService->SwitchCamera(canBuild ? CameraType::DioramaFocus : CameraType::DioramaOverview, true);
    Container().Show();
    ScreenController::Show();
}

void DioramaController::Hide() {
    // The exchange makes a second call do nothing, so the default colours are not put back over a
    // later change by someone else.
    if (!std::exchange(_hasShown, false)) return;
    SettleCoinsInFlight();
    ScreenController::Hide();
    Tween::KillAll(this);
    _isUpgrading = _isBuildingSwitchActive = false;
    if (!std::exchange(_leadboardRequests, {}).empty()) The<LeadboardController>().OnNext({}).Hide();
    if (_isNavBarLocked) LockNavBar(false);

    Container().Hide();
    // Restored only after the container is hidden, because hiding ends its colour blends, which
    // would otherwise go on and overwrite these values.
    Camera::Main()->backgroundColor = _defaultSkyboxColor;
    Lighting::Current().fogColor = _defaultFogColor;
    if (LevelContainer* level = LevelContainer::Instance()) level->Show();

    // The visit is over, so ResumeVisit must find nothing owed.
    Saved().dioramaVisitLevel = 0;
    The<SaveSystem>().Save();
    LeadboardController::ForgetUnshownPlaces();
}

void DioramaController::Visit(int wonLevel) {
    NavBarController& navBar = The<NavBarController>();
    navBar.Hide();
    The<InGameController>().ShowCurrencyBars();
    navBar.SwitchInterface(NavBarTarget::Diorama);
    // _hasShown tells whether the switch above really opened this screen; Show returns early when
    // there is no container.
    if (!_hasShown) {
        A::Warning("The town cannot be shown, so the visit gives way to the lobby.", Tag);
        return navBar.OpenLobby();
    }
    // Written to disk during the visit, so that it is still owed if the game ends before Hide
    // clears it.
    Saved().dioramaVisitLevel = wonLevel;
    The<SaveSystem>().Save();
}

bool DioramaController::ResumeVisit() {
    // The level is taken out of the save at once, and Visit writes it back if the visit goes
    // ahead. Zero means that none is owed. With a displayLevelIndex of 8, an owed 7 is resumed,
    // while an owed 5 is dropped and the save is written without it.
    const int wonLevel = std::exchange(Saved().dioramaVisitLevel, 0);
    if (wonLevel == 0) return false;
    // Each win moves the level on by one, and a visit is over before the next level is played.
    if (wonLevel != Saved().displayLevelIndex - 1) {
        A::Warning(
            fmt::format("The save owes a visit after level {}, which was not the last won; the lobby opens.", wonLevel),
            Tag);
        The<SaveSystem>().Save();
        return false;
    }
    Visit(wonLevel);
    return true;
}

void DioramaController::Execute() {
    if (!_hasShown || !_currentBuilding) return;
    // The label keeps up with the turning diorama and the moving camera.
    View().costLabel->SetPosition(_currentBuilding->Position()).SetHeight(_currentBuilding->CurrentDissolveOffset());
    // After a building is finished, IsUpgradeable stays false until the next one has jumped and
    // bounced, so the stream of coins pauses although _isUpgrading is still set.
    if (_isUpgrading && _currentDiorama->IsUpgradeable()) LaunchCoin();
}

void DioramaController::LoadSavedDiorama() {
    SaveBox& save = Saved();
    const auto load = [&] {
        Container().LoadData(save.currentDioramaIndex, save.currentDioramaValue);
        TakeCurrentBuilding();
    };
    save.currentDioramaIndex = Container().ClampIndex(save.currentDioramaIndex);
    save.currentDioramaValue = std::max(save.currentDioramaValue, 0);
    load();
    // The diorama moves on whenever a building is finished and another follows, so a current
    // building that is finished means that the whole diorama is.
    if (!_currentBuilding || !_currentBuilding->IsFinished()) return;
    // The game ended between the payment of its last coin and that coin's arrival, or it is the last diorama.
    RecordCompletion(save.lastCompletedDioramaIndex < save.currentDioramaIndex);
    // The lambda holds the save by reference and reads the index and value anew, so this second
    // load follows what the save says by now.
    load();
}

void DioramaController::TakeCurrentBuilding() {
    _currentDiorama = Container().CurrentDiorama();
    _currentBuilding = _currentDiorama ? _currentDiorama->CurrentBuilding() : nullptr;
    // Zero stands both for a finished building and for none at all; Show and UnfocusButtonHandler
    // take a number above zero as work left to do.
    _reservedCoins = _currentBuilding ? _currentBuilding->MissingCoins() : 0;
}

void DioramaController::OpeningStep() {
    ShowProgress();
    View().SetDioramaCoinsValue(Saved().dioramaCoins);
    if (Saved().dioramaCoins > 0) View().ShowUpgradeButton(true);
}

void DioramaController::ShowOverview() {
    View().ShowFocusButton(true).ShowContinueButton(true);
    _cameraService->SwitchCamera(CameraType::DioramaOverview);
}

void DioramaController::ShowProgress() {
    View().SetProgressBarValue(Progress(), true).ShowProgressBar(true);
}

float DioramaController::Progress() const {
    // Counts the buildings before the current one, not its coins: the third of five gives 2 / 5 =
    // 0.4.
    return float(_currentDiorama->CurrentBuildingIndex()) / float(std::max(_currentDiorama->BuildingsCount(), 1));
}

void DioramaController::ShowCostLabel() {
    if (!_currentBuilding) return;
    View()
        .costLabel->SetUpdatableState(true)
        .SetPosition(_currentBuilding->Position())
        .SetHeight(_currentBuilding->CurrentDissolveOffset())
        .UpdateLabel(_currentBuilding->MissingCoins())
        .Show(true, false);
}

void DioramaController::HideCostLabel() {
    // A label that is still scheduled would otherwise come back after it has been hidden.
    _costLabelCall.Kill();
    View().costLabel->SetUpdatableState(false).Show(false, false);
}

/// Brings the label back after the delay, and then runs `step`. It takes the place of the call that is pending.
void DioramaController::ScheduleCostLabel(float delay, Action step) {
    _costLabelCall = Tween::Delay(this, delay, [this, step] {
        ShowCostLabel();
        step();
    });
}

void DioramaController::LockNavBar(bool isLocked) {
    // Remembered so that Hide can unlock the bar if the screen closes while it is locked.
    _isNavBarLocked = isLocked;
    The<NavBarController>().SetInteractibleState(!isLocked);
}

void DioramaController::FocusButtonHandler() {
    HideCostLabel();
    View().ShowFocusButton(false).ShowContinueButton(false).ShowProgressBar(false).ShowUnfocusButton(true);
    if (Container().DioramasCount() > 1) View().ShowNavigationButtons(true);
    Container().FocusedDiorama()->SetDragRotationState(true);
    _cameraService->SwitchCamera(CameraType::DioramaFocus);
}

void DioramaController::UnfocusButtonHandler() {
    View().ShowNavigationButtons(false).ShowUnfocusButton(false);
    // Dragging is switched off before the next line, which changes which diorama is the focused
    // one.
    Container().FocusedDiorama()->SetDragRotationState(false);
    Container().FocusOnCurrentDiorama();
    if (_reservedCoins > 0) {
        _currentDiorama->RotateTowardsCurrentBuilding(false);
        ScheduleCostLabel(UnfocusLabelDelay);
        ShowProgress();
    } else {
        _currentDiorama->ResetRotation(false);
    }
    ShowOverview();
}

void DioramaController::Browse(bool isForward) {
    Diorama& leaving = *Container().FocusedDiorama();
    leaving.SetDragRotationState(false);
    // The current diorama keeps its turn towards the building in progress; any other goes back to
    // its rest angle.
    if (&leaving != _currentDiorama.Get()) leaving.ResetRotation(false);
    isForward ? Container().PickNextDiorama() : Container().PickPreviousDiorama();
    // Asks for the focused diorama again, because a pick during a slide is ignored. In that case
    // this is still the one being left, and it gets its dragging back.
    Container().FocusedDiorama()->SetDragRotationState(true);
}

void DioramaController::ContinueButtonHandler() {
    The<NavBarController>().OpenLobby();  // which closes this screen
}

}  // namespace Brackwater
