/*
 * Holds the states in which a unit does not fight: standing, walking to a point, and following its
 * squad cell. Each sets the agent up for itself, and relies on State for arrival tests and
 * turning.
 */
#include "battle/units/brain/WalkingStates.h"

#include "battle/units/Unit.h"
#include "battle/units/brain/UnitBrain.h"
#include "battle/units/squads/UnitCell.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

constexpr float MoveAcceleration = 32;
constexpr float MoveStoppingDistance = 0.1f;

}  // namespace

IdleState::IdleState(UnitBrain& brain) : State(brain, StateType::Idle) {
    // Takes effect when the order is given, before the replaced state has run its Exit. The brain
    // must already have its agent by then.
    Agent().avoidance = Avoidance::None;
}

bool IdleState::Enter() {
    // Sending the agent to where it stands replaces a destination left by the state before.
    WalkTo(_brain.Position());
    return true;
}

bool MoveState::Enter() {
    NavAgent& agent = Agent();
    agent.acceleration = MoveAcceleration;
    agent.stoppingDistance = MoveStoppingDistance;
    agent.avoidance = Avoidance::None;
    // Off the navigation mesh this is false, so Enter runs again next frame, after the warp, and
    // the order is not lost.
    return WalkTo(_destination);
}

void MoveState::Update() {
    // Update goes on after arrival, and CallOnce keeps the callback from running in each of those
    // frames.
    if (IsAt(_destination)) OnDestinationReached.CallOnce();
}

SquadFollowState::SquadFollowState(UnitBrain& brain)
    : State(brain, StateType::SquadFollow), _unitCell(GetUnit().GetUnitCell()) {}

bool SquadFollowState::Enter() {
    Agent().avoidance = Avoidance::None;
    return true;
}

void SquadFollowState::Update() {
    // Read anew each frame, since the unit may lose its cell or be given another while it follows.
    const UnitCell* cell = GetUnit().GetUnitCell();
    if (!cell) {
        _brain.Idle();
    } else if (IsAt((_unitCell ? _unitCell.Get() : cell)->Position())) {
        TurnTowards(_brain.GetObject(), cell->GetObject().Forward());
    } else {
        WalkTo(cell->Position());
    }
}

void SquadFollowState::Exit() {
    Agent().updateRotation = true;
}

}  // namespace Brackwater
