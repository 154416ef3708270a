#pragma once

#include "battle/units/brain/State.h"
#include "engine/core/Component.h"

namespace Brackwater {

class MoveState;

/// Moves and fights a unit: a small state machine that is paused while the component is disabled. It needs a `Unit` and
/// a `NavAgent` beside it.
///
/// An order is a request. The last one before the brain's next step wins, and its state starts a frame after that.
class UnitBrain : public Component {
public:
    void Idle();
    void Move(Vec3 position, Action callback);
    void SquadFollow();

    /// These are ignored while the brain is in, or about to enter, an attack on that target.
    void Attack(IDamageable& target);
    void BowAttack(IDamageable& target);

    /// Breaks off an attack, and goes back to the cell.
    void ResetTarget() { SquadFollow(); }

    /// The arrival callback of a move that is ordered and has not begun. Setting adds to it.
    Action GetMovingCallback() const;
    void SetMovingCallback(Action callback);

    StateType GetStateType() const { return _currentState ? _currentState->Type() : StateType::Idle; }
    Unit& GetUnit() const { return *_unit; }
    NavAgent& Agent() const { return *_agent; }
    float DefaultSpeed() const { return _defaultSpeed; }

    void OnCreate() override;
    void Update() override;

    DESCRIBE(UnitBrain, Component, PROPERTIES(GetStateType))

private:
    template <class NewState, class... Args>
    void Request(Args&&... args);

    bool IsAttacking(const IDamageable& target) const;
    MoveState* QueuedMove() const;

    std::unique_ptr<State> _currentState;  // null in a brain that lacks what it needs, and so ignores all orders
    Ref<Unit> _unit;
    Ref<NavAgent> _agent;
    float _defaultSpeed = 0;
};

}  // namespace Brackwater
