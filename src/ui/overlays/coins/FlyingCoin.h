#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

enum class CoinType { Coin, Gem, DioramaCoinInGame, DioramaCoinBuild, DioramaCoinReward, Experience, Ticket };
DESCRIBE_ENUM(CoinType, Coin, Gem, DioramaCoinInGame, DioramaCoinBuild, DioramaCoinReward, Experience, Ticket)

/// One pooled currency icon: it waits, scatters from its start, pauses, and flies to its target.
class FlyingCoin : public UIElement {
public:
    enum class State { Delay, Spawn, Wait, Fly, Finish };

    CoinType type = CoinType::Coin;

    // Pairs are a least and a greatest value; a randomness is how far the time before it varies either way.
    Vec2 randomScale{0.5f, 1};
    Vec2 spawnDistance{5, 20};
    Vec2 randomAngle{-180, 180};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    float spawnAngle = 360;  // it scatters between +x and this many degrees towards +y
    float spawnDuration = 1;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5;
    bool applyScaleCurve = false;
    Curve spawnCurve;
    Curve flyCurve;
    Curve scaleCurve;

    bool IsFree() const { return _isFree; }
    State CurrentState() const { return _state; }

    void Spawn(Vec3 position, Vec3 target);
    void UpdateLogic(float dt);
    void Free();

    DESCRIBE(FlyingCoin, UIElement,
             FIELDS(type, randomScale, spawnDistance, randomAngle, spawnDelay, spawnRandomness, spawnAngle,
                    spawnDuration, waitTime, waitTimeRandomness, flyingDuration, applyScaleCurve, spawnCurve, flyCurve,
                    scaleCurve),
             PROPERTIES(IsFree))

private:
    void Enter(State state);
    float Progress(float duration) const { return duration > 0 ? _time / duration : 1; }
    void MoveBetween(Vec2 from, Vec2 to, float weight);

    Vec2 _initialPos{0};
    Vec2 _waitPlace{0};
    Vec2 _targetPlace{0};
    float _delay = 0;
    float _waitTime = 0;
    float _time = 0;  // in the present state
    State _state = State::Delay;
    bool _isFree = true;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
