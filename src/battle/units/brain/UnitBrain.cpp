/*
 * Turns orders into states and runs the current one each frame. An order never replaces the
 * current state directly: it is stored inside it, and Update swaps it in after the old state's
 * Exit. States give orders through the same methods, so a state can end itself from its own
 * Update.
 */
#include "battle/units/brain/UnitBrain.h"

#include "battle/units/Unit.h"
#include "battle/units/brain/AttackStates.h"
#include "battle/units/brain/WalkingStates.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {

void UnitBrain::OnCreate() {
    _unit = GetComponent<Unit>();
    _agent = GetComponent<NavAgent>();
    // Returning before _currentState is made is what keeps Update and all orders inert, so _unit
    // and _agent are not used by a state while null.
    if (!_unit || !_agent) return Log::Error("The brain of {} needs a Unit and a NavAgent.", GetObject().Path());

    _defaultSpeed = _agent->speed;
    _currentState = std::make_unique<IdleState>(*this);
}

void UnitBrain::Update() {
    if (!_currentState) return;
    // The old state is destroyed only here, after its Process has returned, and the new one first
    // runs in the next Update.
    if (auto next = _currentState->Process()) _currentState = std::move(next);
}

template <class NewState, class... Args>
void UnitBrain::Request(Args&&... args) {
    if (_currentState) _currentState->SetNextState(std::make_unique<NewState>(*this, std::forward<Args>(args)...));
}

void UnitBrain::Idle() {
    Request<IdleState>();
}

void UnitBrain::Move(Vec3 position, Action callback) {
    Request<MoveState>(position);
    // Must follow the request, because the callback is attached to the queued move.
    SetMovingCallback(std::move(callback));
}

void UnitBrain::SquadFollow() {
    Request<SquadFollowState>();
}

void UnitBrain::Attack(IDamageable& target) {
    if (!IsAttacking(target)) Request<MeleeAttackState>(target);
}

void UnitBrain::BowAttack(IDamageable& target) {
    if (!IsAttacking(target)) Request<BowAttackState>(target);
}

bool UnitBrain::IsAttacking(const IDamageable& target) const {
    if (!_currentState) return false;
    const State* next = _currentState->NextState();
    // A queued state counts before the current one. If a retreat is queued during an attack on a
    // target, a new order to attack that same target is therefore accepted and replaces the
    // retreat.
    return (next ? next : _currentState.get())->Target() == &target;
}

MoveState* UnitBrain::QueuedMove() const {
    return _currentState ? dynamic_cast<MoveState*>(_currentState->NextState()) : nullptr;
}

Action UnitBrain::GetMovingCallback() const {
    const MoveState* move = QueuedMove();
    return move ? move->OnDestinationReached : Action();
}

void UnitBrain::SetMovingCallback(Action callback) {
    MoveState* move = QueuedMove();
    if (!move || !callback) return;
    // Holds copies of both callbacks, so they run in the order they were added: A given with the
    // move, then B added later, gives A, B.
    move->OnDestinationReached = [earlier = move->OnDestinationReached, callback] {
        earlier();
        callback();
    };
}

}  // namespace Brackwater
