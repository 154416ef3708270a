/*
 * Runs a unit's attack on one target as a loop of approach, fight and approach again, decided each
 * frame by distance. The base class holds that loop and the switch between walking and fighting,
 * and the melee and bow states supply range, approach, animation and facing. When either side
 * dies, the state orders its own successor through the brain, and its Exit then runs in the same
 * frame. Agent settings changed on the way in are partly shared with other states, so Exit
 * restores the stopping distance and the agent's own turning.
 */
#include "battle/units/brain/AttackStates.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/brain/UnitBrain.h"
#include "engine/navigation/NavAgent.h"

namespace Brackwater {
namespace {

constexpr float MeleeStoppingDistance = 2;
constexpr float BowStoppingDistance = 1;

/// An archer opens fire this far short of the point that it walks to.
constexpr float BowRangeSlack = 1;

}  // namespace

void AttackState::SetApproach(float stoppingDistance, Avoidance avoidance) {
    // The agent's earlier distance is kept for Exit to put back, so this must run only once per
    // state.
    _defaultStoppingDistance = std::exchange(Agent().stoppingDistance, stoppingDistance);
    Agent().avoidance = avoidance;
}

void AttackState::Update() {
    // The unit's own death is checked first, so that a dead unit goes idle and does not walk back
    // to its squad.
    if (GetUnit().CurrentHP() <= 0) return _brain.Idle();
    if (!_target || _target->CurrentHP() <= 0) return HoldsPosition() ? _brain.Idle() : _brain.SquadFollow();

    const Vec3 targetPosition = _target->AsComponent().Position();
    const float distance = Distance(targetPosition, _brain.Position());
    if (!IsInRange(distance)) {
        Approach(targetPosition, distance);
        // Only a unit that was fighting is switched, so the animation is not stopped anew in every
        // frame of the walk.
        if (_isFighting) SetFighting(false);
    } else if (_isFighting) {
        FaceTarget(targetPosition);
    } else {
        SetFighting(true);
    }
}

void AttackState::Exit() {
    SetFighting(false);
    // Empty if the state was replaced before Enter ran; the agent's distance was then never
    // changed and is left alone.
    if (_defaultStoppingDistance) Agent().stoppingDistance = *_defaultStoppingDistance;
}

void AttackState::SetFighting(bool isFighting) {
    _isFighting = isFighting;
    // Restarts the half-second turn for each new fight. FaceTarget first runs in the frame after
    // this one.
    _lookTime = 0;
    // While fighting, FaceTarget does the turning, and the agent must not turn the unit as well.
    Agent().updateRotation = !isFighting;
    isFighting ? PlayAttack() : StopAttack();
}

void AttackState::FaceTarget(Vec3 targetPosition) {
    TurnTowards(_brain.GetObject(), targetPosition - _brain.Position());
}

bool AttackState::HoldsPosition() const {
    return GetUnit().IsLeader();
}

bool MeleeAttackState::Enter() {
    SetApproach(MeleeStoppingDistance, Avoidance::Low);
    return true;
}

bool MeleeAttackState::IsInRange(float distance) const {
    const Unit& unit = GetUnit();
    // Measures the gap between the two bodies, not between their centres: at distance 3 with extra
    // radii of 0.5 each, the gap is 2, which is within a range of 2.5.
    return distance - Target()->AdditionalUnitRadius() - unit.AdditionalUnitRadius() < unit.MeleeAttackRange();
}

void MeleeAttackState::Approach(Vec3 targetPosition, float /*distance*/) {
    WalkTo(targetPosition);
}

void MeleeAttackState::PlayAttack() {
    if (UnitAnimator* animator = GetUnit().GetUnitAnimator()) animator->PlayMeleeAttack();
}

void MeleeAttackState::StopAttack() {
    if (UnitAnimator* animator = GetUnit().GetUnitAnimator()) animator->StopMeleeAttack();
}

bool BowAttackState::Enter() {
    SetApproach(BowStoppingDistance, Avoidance::Medium);
    return true;
}

bool BowAttackState::IsInRange(float distance) const {
    return distance - GetUnit().BowAttackRange() < BowRangeSlack;
}

void BowAttackState::Approach(Vec3 targetPosition, float distance) {
    const Vec3 position = _brain.Position();
    // Walks only the part of the way that exceeds the range: at distance 15 with range 10, the
    // destination lies 5 ahead. IsInRange already holds once the distance drops below 11.
    Agent().SetDestination(position + Normalized(targetPosition - position) * (distance - GetUnit().BowAttackRange()));
    Agent().avoidance = Avoidance::Medium;
}

void BowAttackState::PlayAttack() {
    // Lasts while the archer shoots; Approach sets Medium again if the target gets out of range.
    Agent().avoidance = Avoidance::None;
    if (UnitAnimator* animator = GetUnit().GetUnitAnimator()) animator->PlayBowAttack(GetUnit().EquippedWeaponType());
}

void BowAttackState::StopAttack() {
    if (UnitAnimator* animator = GetUnit().GetUnitAnimator()) animator->StopBowAttack();
}

void BowAttackState::FaceTarget(Vec3 targetPosition) {
    if (!GetUnit().IsFacingTargets()) return;
    Object* turret = GetUnit().OverrideFacingObject();
    // An override object turns in place of the whole unit, and the direction is then taken from
    // its own position.
    Object& turning = turret ? *turret : _brain.GetObject();
    TurnTowards(turning, targetPosition - turning.Position());
}

bool BowAttackState::HoldsPosition() const {
    return GetUnit().GetUnitKind() == UnitKind::Cannon || AttackState::HoldsPosition();
}

}  // namespace Brackwater
