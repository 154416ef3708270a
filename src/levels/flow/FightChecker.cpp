/*
 * Watches the hand and starts the fight when it is empty. Each destroyed card leads to
 * CheckCardsLeft, which calls StartFight; that frames the army, shows the label and schedules the
 * units' aggression. _isFightStarted lets this happen once until ResetFight opens the next round.
 */
#include "levels/flow/FightChecker.h"

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/cameras/CameraService.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "framework/inject/RookInject.h"
#include "levels/LevelContainer.h"
#include "levels/screens/offers/BattleOffers.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {
namespace {

constexpr float AggroDelay = 1.5f;

}  // namespace

FightChecker* FightChecker::Current() {
    const LevelContainer* level = LevelContainer::Instance();
    return level ? level->fightChecker.Get() : nullptr;
}

void FightChecker::OnCreate() {
    // Must come first, as the next line already uses the injected camera service.
    RookInject::Inject(this);
    _cameraService->ClearGroupTargets();
}

void FightChecker::Start() {
    The<CardsSystem>().OnCardDestroyed.Add(this, &FightChecker::CheckCardsLeft);
    _cameraService->ResetCamera(CameraType::Fight);
}

void FightChecker::CheckCardsLeft() {
    if (!_startFightOnCardsRunOut || The<CardsSystem>().CardsInHand() > 0) return;
    BattleOffers::Hide();
    StartFight();
}

void FightChecker::StartFight() {
    // Raised ahead of the guard, so listeners hear repeated calls too, while the camera, label and
    // aggro steps below run once per round.
    OnFightStarted();
    if (std::exchange(_isFightStarted, true)) return;

    FrameFight();
    ShowFightLabel();
    // The handle is kept so that ResetFight can cancel the call; otherwise a reset within the 1.5
    // seconds would still set the units off.
    _aggroCall = RookDelayed::Call(this, AggroDelay, [] { The<UnitsSystem>().EnableAggro(); });
    if (_hideHealthOnFightStart) The<HealthLevelController>().Hide();
}

void FightChecker::ResetFight() {
    _aggroCall.Kill();
    _isFightStarted = false;
}

void FightChecker::FrameFight() const {
    // Needs a loaded level, since the instance is used without a null test.
    const LevelContainer& level = *LevelContainer::Instance();
    // With several stages, the stage switcher keeps the group.
    if (level.StagesCount() == 1) {
        _cameraService->ClearGroupTargets();
        for (const Unit* unit : The<UnitsSystem>().PlayerUnits()) _cameraService->AddTargetToGroup(unit->GetObject());
    }
    // An empty group gives the group camera nothing to frame, so the plain fight camera is used
    // instead.
    const bool hasGroup = _cameraService->GetTargetsInGroupCount() > 0;
    if (hasGroup) level.ResetGroupCamera();
    _cameraService->SwitchCamera(hasGroup ? CameraType::Group : CameraType::Fight);
    level.AllowCameraRotation(true);
}

void FightChecker::ShowFightLabel() const {
    // The camera's z serves as the distance ahead of this component at which the label appears.
    const Vec3 point = Position() + Axis::Forward * Camera::Main()->Position().z;
    // The tips of the card phase are done with; the camera is leaving the points that they float over.
    The<FlyingLabelsController>().HideLabels();
    The<FlyingLabelsController>().SpawnLabel(Localization::Translate("flyingLabels_fightChecker_fightStart"), point,
                                             LabelKind::Fight);
}

}  // namespace Brackwater
