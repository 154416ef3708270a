#include "levels/LevelContainer.h"

#include "battle/units/cameras/CameraInfo.h"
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
    lighting.ambientLight = ambientLight * (ambientIntensity + AmbientBoost);
}

// Not at creation: a generated level has no stages until its parts are created too.
void LevelContainer::Start() {
    if (levelDifficultyOverride < 0) levelDifficultyOverride = DifficultyOf(StagesCount());
    The<LobbyController>().SetDifficulty(levelDifficultyOverride);
}

int LevelContainer::StagesCount() const {
    return 1;
}

void LevelContainer::Inititialize() {
    if (gameplayCamera) gameplayCamera->Initialize();
}

void LevelContainer::Abandon() {}

}  // namespace Brackwater
