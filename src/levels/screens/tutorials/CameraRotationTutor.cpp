/*
 * Puts a camera hint on the overlay when the fight starts, pops it up to full size, and destroys
 * the component's own object once its lifetime is over. Without a current FightChecker at Start,
 * nothing is subscribed and no hint appears.
 */
#include "levels/screens/tutorials/CameraRotationTutor.h"

#include "engine/core/Instantiate.h"
#include "framework/delayed/RookDelayed.h"
#include "levels/flow/FightChecker.h"
#include "levels/screens/ingame/InGameController.h"

namespace Brackwater {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float TinyScale = 0.01f;

}  // namespace

void CameraRotationTutor::Start() {
    if (FightChecker* fight = FightChecker::Current()) {
        fight->OnFightStarted.Add(this, &CameraRotationTutor::FightStartedHandler);
    }
}

void CameraRotationTutor::FightStartedHandler() {
    // The flag is set by the first signal even if there is no prefab, so later signals do nothing.
    if (std::exchange(_isSpawned, true) || !tutorPrefab) return;
    Object& hint = Instantiate(*tutorPrefab, &The<InGameController>().CameraRotationTutorPoint());
    hint.SetLocalPosition(Vec3(0));
    hint.SetLocalRotation(NoRotation);
    hint.SetLocalScale(TinyScale);
    Tween::Scale(&hint, hint, Vec3(1), PopSeconds).SetEase(Ease::OutBack);
    _spawnedObj = &hint;
    RookDelayed::Call(this, _lifetime, [this] { GetObject().Destroy(); });
}

// The hint owns its tween, so that it also goes when the level is unloaded under it.
void CameraRotationTutor::ShrinkHint() {
    if (!_spawnedObj) return;
    Object& hint = *_spawnedObj;
    // Ends a pop-in that is still running, which would otherwise pull the scale the other way.
    Tween::KillAll(&hint);
    // The callback captures the hint and not this component, so it can still finish after the
    // component is gone.
    Tween::Scale(&hint, hint, Vec3(TinyScale), PopSeconds).SetEase(Ease::InBack).OnComplete([&hint] {
        hint.Destroy();
    });
}

}  // namespace Brackwater
