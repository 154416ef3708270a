/*
 * Plays a castle ending as one routine: it opens the scene, walks the army in, raises the flag and
 * calls back. The gate's effect is no step of it, but comes from the base class when the door
 * explodes.
 */
#include "levels/finals/LevelFinalCastleDefault.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"

namespace Brackwater {
namespace {

constexpr double LongestWalkSeconds = 5;

}  // namespace

Routine LevelFinalCastleDefault::Scenario(Action callback) {
    co_await Open({});
    co_await WalkInside(Avoidance::Medium, {this, [this] { _isWalkCompleted = true; }});
    const double deadline = Time::Now() + LongestWalkSeconds;
    // The first arrival or 5 seconds end the wait, so an army that is blocked, or has nobody left
    // alive to arrive, can't hold up the ending.
    co_await Until([=, this] { return _isWalkCompleted || Time::Now() > deadline; });

    co_await Seconds(_delayBeforeRaisingTheFlag);
    // This only starts the tween. The delay before the callback runs alongside it, and by default
    // both last 1 second.
    RaiseFlag();
    co_await Seconds(_delayBeforeComplete);
    callback();
}

void LevelFinalCastleDefault::ShowDoorExplosion() {
    if (_doorExplosionFX) _doorExplosionFX->SetActive(true);
}

void LevelFinalCastleDefault::RaiseFlag() {
    if (!_flagObject || !_flagEndPoint) return;
    Tween::Move(this, *_flagObject, _flagEndPoint->Position(), _flagRaisingDuration).OnComplete([this] {
        for (Object* effect : _flagRaiseFX) {
            if (effect) effect->SetActive(true);
        }
    });
}

}  // namespace Brackwater
