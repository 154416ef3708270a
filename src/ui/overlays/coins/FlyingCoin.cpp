/*
 * Runs one icon's flight as a small state machine. Spawn draws all the random values and starts
 * the delay; UpdateLogic then has to be called with the time passed until the state is Finish. The
 * icon does not free itself at the end: its caller does that.
 */
#include "ui/overlays/coins/FlyingCoin.h"

#include "engine/core/Random.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

void FlyingCoin::Spawn(Vec3 position, Vec3 target) {
    SetActive(true);
    _isFree = false;
    _initialPos = position;
    _targetPlace = target;
    GetObject().SetLocalPosition(position);
    GetObject().SetLocalScale(Random::Range(randomScale.x, randomScale.y));
    GetObject().SetLocalRotation(AngleAxis(Random::Range(randomAngle.x, randomAngle.y), Axis::Forward));

    // With the default values this falls between 0.05 and 0.25 seconds, so the icons of a batch do
    // not appear together.
    _delay = spawnDelay + Random::Range(-spawnRandomness, spawnRandomness);
    const float direction = glm::radians(Random::Range(0.0f, spawnAngle));
    const float distance = Random::Range(spawnDistance.x, spawnDistance.y);
    _waitPlace = _initialPos + distance * Vec2(std::cos(direction), std::sin(direction));
    _waitTime = waitTime + Random::Range(-waitTimeRandomness, waitTimeRandomness);

    // The icon is reused, and a fade left from its last flight would bring the alpha back up.
    _tweenAlpha.Kill();
    SetAlpha(0);
    Enter(State::Delay);
}

void FlyingCoin::UpdateLogic(float dt) {
    _time += dt;
    switch (_state) {
        case State::Delay:
            if (_time < _delay) break;
            _tweenAlpha = DoAlpha(*this, 1, spawnDuration).SetEase(Ease::OutSine);
            Enter(State::Spawn);
            break;
        case State::Spawn:
            // The move comes before the check, so the last step reaches the end of the curve;
            // progress can slightly pass 1.
            MoveBetween(_initialPos, _waitPlace, spawnCurve.Evaluate(Progress(spawnDuration)));
            if (_time > spawnDuration) Enter(State::Wait);
            break;
        case State::Wait:
            if (_time >= _waitTime) Enter(State::Fly);
            break;
        case State::Fly:
            MoveBetween(_waitPlace, _targetPlace, flyCurve.Evaluate(Progress(flyingDuration)));
            if (applyScaleCurve) GetObject().SetLocalScale(scaleCurve.Evaluate(Progress(flyingDuration)));
            if (_time > flyingDuration) Enter(State::Finish);
            break;
        case State::Finish: break;
    }
}

void FlyingCoin::Free() {
    SetActive(false);
    _isFree = true;
}

void FlyingCoin::Enter(State state) {
    // The clock restarts at zero and any time left over is dropped. One update thus changes the
    // state at most once, which lets the controller notice changes by comparing before and after.
    _state = state;
    _time = 0;
}

void FlyingCoin::MoveBetween(Vec2 from, Vec2 to, float weight) {
    GetObject().SetLocalPosition({Lerp(from, to, weight), 0});
}

}  // namespace Brackwater
