/*
 * Creates, kills, revives and steers a unit by passing each order on to the sibling component that
 * carries it out. Creation finds the siblings once and keeps references to them, and most later
 * calls test the optional ones and do nothing when they are absent. Death arrives as an event from
 * the death component, and the handler here then quiets attack, animation, brain, agent and
 * collider. Revival works only for a unit that stays as a body, and must also cancel what the
 * death has scheduled.
 */
#include "battle/units/Unit.h"

#include "battle/units/IUnitComponent.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/appearance/UnitFeedback.h"
#include "battle/units/appearance/UnitLevel.h"
#include "battle/units/brain/UnitBrain.h"
#include "battle/units/combat/Health.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/combat/UnitDeath.h"
#include "battle/units/squads/UnitsSquad.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "framework/core/RookEngine.h"
#include "framework/entities/RookNodes.h"
#include "game/catalogue/EntityData.h"
#include "meta/progression/missions/MissionManager.h"

namespace Brackwater {
namespace {

/// How long a body's agent stays on, to bring it to a halt.
constexpr float AgentDisableSeconds = 1;

// Adds the missing component after logging the error, so that a faulty template still gives a unit
// whose health, damage and death can be used without null tests.
template <class T>
T& Require(Object& object) {
    if (T* component = object.GetComponent<T>()) return *component;
    Log::Error("The unit {} has no {}.", object.Path(), T::TypeName);
    return object.AddComponent<T>();
}

}  // namespace

// The siblings come first, because the subscriptions below dereference them. Base stats are
// updated after the starting weapons and the enemy health reduction, and the entity is registered
// last, when the unit is complete.
void Unit::OnCreate() {
    FindSiblings();
    _unitDeath->OnUnitDeath.Add(this, &Unit::DeathHandler);
    damage->OnDamaged.Add(this, [this](float amount) { TakeDamage(amount); });
    for (IUnitComponent* part : GetObject().GetComponentsInChildren<IUnitComponent>(Include::Inactive)) {
        part->InitializeOn(*this);
    }
    FindStartingWeapons();
    ApplyReducedEnemyHealth();
    UpdateBaseStats();
    RookEngine::AddEntity(Require<RookEntity>(GetObject()));
}

void Unit::FindSiblings() {
    health = &Require<Health>(GetObject());
    damage = &Require<UnitDamage>(GetObject());
    _unitDeath = &Require<UnitDeath>(GetObject());
    // A link set in the template wins over a component on the same object.
    if (!_entityData) _entityData = GetComponent<EntityData>();
    _unitBrain = GetComponent<UnitBrain>();
    _unitAttack = GetComponent<UnitAttack>();
    _unitAnimator = GetComponentInChildren<UnitAnimator>();
    _agent = GetComponent<NavAgent>();
}

void Unit::OnDestroy() {
    if (_unitsSquad) _unitsSquad->DropMember(*this);
}

// Listeners already see the new owner, and setting the same owner again raises nothing.
void Unit::SetOwner(Owner newOwner) {
    if (std::exchange(owner, newOwner) != newOwner) OnOwnerChanged();
}

Health& Unit::UnitHealth() const {
    return health ? *health : *GetComponent<Health>();  // a template has not looked for it yet
}

Animator* Unit::GetAnimator() const {
    return _unitAnimator ? _unitAnimator->GetAnimator() : nullptr;
}

// Life

void Unit::TakeDamage(float amount, const Component* /*sender*/) {
    health->SetCurrentHealth(CurrentHP() - amount);
    OnDamageTaken();
}

void Unit::TakeDamagePercentOfMax(float fraction) {
    health->SetCurrentHealth(CurrentHP() - MaxHP() * fraction);
}

// A template has not looked for its death component yet and so counts as alive.
bool Unit::IsDead() const {
    return _unitDeath && _unitDeath->IsDead();
}

// Listeners of the death run first, while the collider, the attack and the brain are still as they
// were in life.
void Unit::DeathHandler() {
    OnDeath(*this);
    if (_unitAttack) _unitAttack->Stop();
    if (_unitAnimator) {
        _isBowEquipped ? _unitAnimator->StopBowAttack() : _unitAnimator->StopMeleeAttack();
        _unitAnimator->PlayDeath();
    }
    if (_unitBrain) _unitBrain->Idle();
    // Only a unit that leaves a body needs this delayed switch. The call is kept so that a revival
    // can cancel it.
    if (_agent && !_unitDeath->DestroyOnDeath()) {
        _agentDisableCall = Tween::Delay(_agent, AgentDisableSeconds, [this] { _agent->SetEnabled(false); });
    }
    SetColliderEnabled(false);
    // The owner at the moment of death decides, so an enemy that changed sides earlier does not
    // count.
    if (GetOwner() == Owner::Enemy) MissionManager::IncrementMissionObjective(MissionType::KILL);
}

void Unit::Kill(bool showVFX, const ParticleSystem* customVFX) {
    _unitDeath->Die(showVFX, customVFX);
    GetObject().Destroy();
}

bool Unit::Revive() {
    if (GetObject().IsDoomed() || !_unitDeath || _unitDeath->DestroyOnDeath()) {
        Log::Info("Destroyed? wtf");
        return false;
    }
    // Without this, a unit revived within a second of its death would have its agent switched off
    // again by the pending call.
    _agentDisableCall.Kill();
    health->Revive();
    if (_unitAttack) _unitAttack->Revive();
    _unitDeath->Revive();
    if (_unitAnimator) _unitAnimator->Revive();
    if (_unitBrain) _unitBrain->SetEnabled(true);
    if (auto* badge = GetComponent<UnitLevel>()) badge->Show(false);
    if (_agent) _agent->SetEnabled(true);
    return true;
}

void Unit::SetColliderEnabled(bool isEnabled) {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(isEnabled);
    if (auto* obstacle = GetComponent<NavObstacle>()) obstacle->SetEnabled(isEnabled);
}

// The brain is disabled so that it gives no orders during the rise. The callback is held by value,
// since it runs long after this method has returned, and it comes before the removal, so it can
// still use the unit.
void Unit::PerformLifting(float distance, float duration, Action callback) {
    Log::Info("PerformLifting");
    if (_unitBrain) _unitBrain->SetEnabled(false);
    const auto remove = [this, callback] {
        callback();
        Kill(false);
    };
    Tween::Move(this, GetObject(), Position() + Axis::Up * distance, duration).SetEase(Ease::InSine).OnComplete(remove);
}

// Fighting

void Unit::EnableAggro() {
    if (_unitAttack) _unitAttack->SetAggro(true);
}

void Unit::DisableAggro() {
    if (_unitAttack) _unitAttack->SetAggro(false);
}

bool Unit::IsAggressive() const {
    return _unitAttack && _unitAttack->Aggro();
}

void Unit::SetAttackTarget(IDamageable& target) {
    if (_unitAttack) _unitAttack->SetTarget(target);
}

// The damage component learns the target before the brain starts the attack. Without a brain
// neither happens, and the previous target stays.
void Unit::Attack(IDamageable& target) {
    if (!_unitBrain) return;
    damage->SetTarget(&target);
    _isBowEquipped ? _unitBrain->BowAttack(target) : _unitBrain->Attack(target);
}

void Unit::SilentAttack(Unit& target) {
    damage->MakeDamage(target);
}

// Any side other than the enemy's, `None` included, searches the player's units. Squared distances
// give the same order without a square root. An empty list gives null.
Unit* Unit::GetNearestUnit(Owner side) const {
    const auto& units = The<UnitsSystem>().UnitsOf(side == Owner::Enemy ? Owner::Enemy : Owner::Player);
    const auto nearest = std::ranges::min_element(
        units, {}, [this](const Unit* unit) { return SqrDistance(unit->Position(), Position()); });
    return nearest == units.end() ? nullptr : nearest->Get();
}

// A unit with no attack component counts as facing, so waiting for it to turn never blocks the
// caller.
bool Unit::IsFacingTargets() const {
    return !_unitAttack || _unitAttack->IsFacingTargets();
}

Object* Unit::OverrideFacingObject() const {
    return _unitAttack ? _unitAttack->OverrideFacingObject() : nullptr;
}

// Movement

void Unit::Move(Vec3 point, Action callback) {
    if (_unitBrain) _unitBrain->Move(point, std::move(callback));
}

// Keeps the formation: a squad point of (10, 0, 5) and an offset of (1, 0, -2) send this unit to
// (11, 0, 3).
void Unit::MoveUsingSquadOffset(Vec3 point, Action callback) {
    Move(point + _localPositionInSquad, std::move(callback));
}

void Unit::SquadFollow() {
    if (_unitBrain) _unitBrain->SquadFollow();
}

Action Unit::MovingCallback() const {
    return _unitBrain ? _unitBrain->GetMovingCallback() : Action();
}

void Unit::SetMovingCallback(Action callback) {
    if (_unitBrain) _unitBrain->SetMovingCallback(std::move(callback));
}

Avoidance Unit::ObstacleAvoidanceType() const {
    return _agent ? _agent->avoidance : Avoidance::None;
}

void Unit::SetObstacleAvoidanceType(Avoidance avoidance) {
    if (_agent) _agent->avoidance = avoidance;
}

// Look

void Unit::Victory() {
    if (_unitAnimator) _unitAnimator->PlayVictory();
}

void Unit::HighlightOn() {
    if (auto* highlight = GetComponent<UnitHighlight>()) highlight->On();
}

void Unit::HighlightOff() {
    if (auto* highlight = GetComponent<UnitHighlight>()) highlight->Off();
}

// The effect's own pose is overwritten, so it sits at the unit's origin whatever its template
// says. A local scale of 1 makes it grow and shrink with the unit.
void Unit::EquipVisualEffect(Object& effect) {
    effect.SetParent(&GetObject(), Keep::LocalPose);
    effect.SetLocalPosition(Vec3(0));
    effect.SetLocalRotation(NoRotation);
    effect.SetLocalScale(1);
    _effectsObjects.push_back(&effect);
}

void Unit::UnequipVisualEffect(Object& effect) {
    std::erase(_effectsObjects, &effect);
}

}  // namespace Brackwater
