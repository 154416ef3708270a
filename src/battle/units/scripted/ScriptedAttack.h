#pragma once

#include <optional>
#include <vector>

#include "battle/units/IDamageable.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class Unit;

/// A script that a special unit follows on top of its ordinary fighting. It starts afresh with each fight, stops when
/// the side that it targets is wiped out, and ends for good with its unit's death.
class ScriptedAttack : public Component {
public:
    bool IsRunning() const { return _effectCoroutine.IsRunning(); }
    void EnableEffect();

    void Start() override;

    DESCRIBE(ScriptedAttack, Component, FIELDS(_targetUnits, _firstAttackDelay, _attackDelay), PROPERTIES(IsRunning))

protected:
    virtual Routine Script() = 0;
    virtual void DisableEffect() { _effectCoroutine.Stop(); }
    virtual void HandleUnitsDied() { DisableEffect(); }
    void Finish();

    Owner _targetUnits = Owner::None;
    float _firstAttackDelay = 2;  // seconds
    float _attackDelay = 1;
    Ref<Unit> _owner;

private:
    RoutineHandle _effectCoroutine;
    bool _isFinished = false;
};

/// Leads its squad to a random waypoint, attacks the nearest foe from there, and moves on when that one has died.
/// Once the targeted side has been wiped out it does not start again.
class UnitMoveThenAttack : public ScriptedAttack {
public:
    void Start() override;

    DESCRIBE(UnitMoveThenAttack, ScriptedAttack, FIELDS(_waypoints))

private:
    Routine Script() override;
    void HandleUnitsDied() override { Finish(); }
    Routine WalkTo(Vec3 point);
    Vec3 NextPoint() const;
    bool HasTarget() const;

    std::vector<Ref<Object>> _waypoints;

    std::vector<Vec3> _points;  // taken at the first frame, so the waypoints may be the unit's own children
    std::optional<Vec3> _targetPosition;
    Ref<Unit> _currentTarget;
    bool _movingComplete = true;
};

/// Hurts a few random foes at a fixed interval, wherever they stand. It starts again when the player is revived.
class UnitPassiveAttack : public ScriptedAttack {
public:
    void Start() override;

    DESCRIBE(UnitPassiveAttack, ScriptedAttack, FIELDS(_particleSystem, _damage, _attackCount))

private:
    Routine Script() override;
    void DisableEffect() override;

    /// False when there is nobody to hurt.
    bool Volley();

    Ref<ParticleSystem> _particleSystem;  // plays while the attack is on
    float _damage = 1;
    int _attackCount = 1;
};

}  // namespace Brackwater
