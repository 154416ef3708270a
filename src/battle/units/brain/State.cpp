/*
 * Steps a state through Enter, Update and Exit, one Process call per frame, and offers the walking
 * and turning helpers that states share. A request for a next state only stores it and marks this
 * one for Exit; Process then hands the stored state to the brain.
 */
#include "battle/units/brain/State.h"

#include "battle/units/Unit.h"
#include "battle/units/brain/UnitBrain.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

// Squared, so that IsAt needs no square root: 0.1 becomes 0.01.
constexpr float SqrArrivalDistance = 0.1f * 0.1f;
constexpr float LookAtSeconds = 0.5f;

}  // namespace

void State::SetNextState(std::unique_ptr<State> next) {
    _nextState = std::move(next);
    _currentEvent = StateEvent::Exit;
}

std::unique_ptr<State> State::Process() {
    if (_currentEvent == StateEvent::Enter && Enter()) _currentEvent = StateEvent::Update;
    // Tested afresh after Enter, so a state that has just been entered also updates in the same
    // frame, and one that Update ends still exits in this call.
    if (_currentEvent == StateEvent::Update) Update();
    if (_currentEvent != StateEvent::Exit) return nullptr;

    Exit();
    return std::move(_nextState);
}

Unit& State::GetUnit() const {
    return _brain.GetUnit();
}

NavAgent& State::Agent() const {
    return _brain.Agent();
}

bool State::WalkTo(Vec3 point) const {
    NavAgent& agent = Agent();
    if (!agent.IsOnNavMesh()) {
        agent.Warp(agent.Position());
        return false;
    }
    agent.SetDestination(point);
    return true;
}

bool State::IsAt(Vec3 point) const {
    return SqrLength(Flat(point - _brain.Position())) <= SqrArrivalDistance;
}

void State::TurnTowards(Object& object, Vec3 direction) {
    _lookTime += Time::Delta();
    // A target straight above or at the same point gives no direction to look in.
    if (Flat(direction) == Vec3(0)) return;
    // The share applies to the rotation that is left, not to the one at the start: after 0.25
    // seconds a frame turns half of the remaining angle, and at 0.5 the turn is complete.
    object.SetRotation(Slerp(object.Rotation(), LookRotation(Flat(direction)), _lookTime / LookAtSeconds));
}

}  // namespace Brackwater
