#pragma once

#include "battle/units/brain/State.h"
#include "engine/core/Callback.h"

namespace Brackwater {

class UnitCell;

/// Stands still until the next order.
class IdleState : public State {
public:
    explicit IdleState(UnitBrain& brain);

private:
    bool Enter() override;
};

/// Walks to a point, and stands there until the next order.
class MoveState : public State {
public:
    /// Runs once.
    Action OnDestinationReached;

    MoveState(UnitBrain& brain, Vec3 destination) : State(brain, StateType::Move), _destination(destination) {}

private:
    bool Enter() override;
    void Update() override;

    Vec3 _destination;
};

/// Walks after the unit's cell, and there faces the way the squad does.
class SquadFollowState : public State {
public:
    explicit SquadFollowState(UnitBrain& brain);

private:
    bool Enter() override;
    void Update() override;
    void Exit() override;

    Ref<UnitCell> _unitCell;  // the unit's when the order was given
};

}  // namespace Brackwater
