/*
 * Applies the level's light and fog when the container becomes the singleton instance, and later,
 * in `Start`, tells the lobby how hard the level is. The other methods forward to linked parts and
 * pass over a link that is empty, so a level may do without some of them.
 */
#include "levels/LevelContainer.h"

#include "battle/units/cameras/CameraInfo.h"
#include "battle/units/cameras/PlayerCameraMover.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/stages/SubLevelsSwitcher.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

/// The ambient light of a level at intensity 0 is this many times its colour.
constexpr float AmbientBoost = 1.2f;

int DifficultyOf(int stagesCount) {
    return stagesCount == 1 ? 0 : stagesCount == 2 ? 1 : 2;
}

}  // namespace

void LevelContainer::OnBecameInstance() {
    Lighting& lighting = Lighting::Current();
    lighting.shadowColor = realtimeShadowsColor;
    lighting.fog = true;
    lighting.fogColor = fogColor;
    lighting.fogStartDistance = fogStartDistance;
    lighting.fogEndDistance = fogEndDistance;
    // The boost is added to the intensity: at the default of 1 the colour is scaled by 2.2, and at
    // 0 still by 1.2.
    lighting.ambientLight = ambientLight * (ambientIntensity + AmbientBoost);
}

// Not at creation: a generated level has no stages until its parts are created too.
void LevelContainer::Start() {
    // The derived value replaces the negative setting in the field itself, so later readers see
    // the final difficulty. Two stages give 1, three or more give 2.
    if (levelDifficultyOverride < 0) levelDifficultyOverride = DifficultyOf(StagesCount());
    The<LobbyController>().SetDifficulty(levelDifficultyOverride);
}

int LevelContainer::StagesCount() const {
    // A level without a switcher counts as a single stage.
    return subLevelsSwitcher ? subLevelsSwitcher->sublevelsCount : 1;
}

void LevelContainer::Inititialize() {
    if (gameplayCamera) gameplayCamera->Initialize();
}

void LevelContainer::ResetGroupCamera() const {
    if (playerCameraMover) playerCameraMover->ResetCamera();
}

void LevelContainer::AllowCameraRotation(bool isAllowed) const {
    if (playerCameraMover) playerCameraMover->SetRotationEnabled(isAllowed);
}

void LevelContainer::Abandon() {
    if (levelCompletion) levelCompletion->Abandon();
    if (subLevelsSwitcher) subLevelsSwitcher->Abandon();
    if (fightChecker) fightChecker->ResetFight();
}

}  // namespace Brackwater
