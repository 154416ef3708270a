#pragma once

#include <optional>

#include "battle/units/IDamageable.h"
#include "battle/units/brain/State.h"

namespace Engine {
enum class Avoidance;
}

namespace Brackwater {

/// Closes in on one target and fights it until either is dead. It only switches the attack animation on and off: the
/// animation's events deal the hits.
class AttackState : public State {
public:
    IDamageable* Target() const override { return _target; }

protected:
    AttackState(UnitBrain& brain, StateType type, IDamageable& target) : State(brain, type), _target(&target) {}

    /// For `Enter`: how the agent closes in.
    void SetApproach(float stoppingDistance, Avoidance avoidance);

    virtual bool IsInRange(float distance) const = 0;
    virtual void Approach(Vec3 targetPosition, float distance) = 0;
    virtual void PlayAttack() = 0;
    virtual void StopAttack() = 0;
    virtual void FaceTarget(Vec3 targetPosition);

    /// Whether the unit stays where it is after a kill, and does not go back to its cell.
    virtual bool HoldsPosition() const;

private:
    void Update() override;
    void Exit() override;
    void SetFighting(bool isFighting);

    Ref<IDamageable> _target;
    bool _isFighting = false;
    std::optional<float> _defaultStoppingDistance;  // known once the state is entered
};

class MeleeAttackState : public AttackState {
public:
    MeleeAttackState(UnitBrain& brain, IDamageable& target) : AttackState(brain, StateType::MeleeAttack, target) {}

private:
    bool Enter() override;
    bool IsInRange(float distance) const override;
    void Approach(Vec3 targetPosition, float distance) override;
    void PlayAttack() override;
    void StopAttack() override;
};

class BowAttackState : public AttackState {
public:
    BowAttackState(UnitBrain& brain, IDamageable& target) : AttackState(brain, StateType::BowAttack, target) {}

private:
    bool Enter() override;
    bool IsInRange(float distance) const override;
    void Approach(Vec3 targetPosition, float distance) override;
    void PlayAttack() override;
    void StopAttack() override;
    void FaceTarget(Vec3 targetPosition) override;
    bool HoldsPosition() const override;
};

}  // namespace Brackwater
