/*
 * Runs a trap from its first touch to its end. An enemy's touch, or death by damage, leads to
 * Activate, which deals one burst and may start repeated damage that Update carries on. A trap
 * with a lifetime works until Expire calls Spend; one without is spent at once. Whether it is
 * spent is kept only in the enabled state of its collider.
 */
#include "battle/units/hazards/Trap.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/projectiles/BaseProjectile.h"
#include "battle/units/projectiles/UnitShot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/RookEngine.h"
#include "game/catalogue/EntitiesRegistry.h"

namespace Brackwater {
namespace {

constexpr float FuseSeconds = 0.1f;

}  // namespace

void Trap::OnCreate() {
    _trigger = GetComponent<Collider>();
    if (!_trigger) {
        Log::Error("The trap {} has no collider.", GetObject().Path());
        // Activate and Spend use the collider without a check, so there has to be one.
        _trigger = &GetObject().AddComponent<SphereCollider>();
    }
    if (_activateOnTouch) _trigger->OnTriggerEnter.Add(this, &Trap::TouchHandler);
}

bool Trap::IsSpent() const {
    return _trigger && !_trigger->IsEnabled();
}

void Trap::ShowSpawnEffect() {
    if (_spawnParticle) _spawnParticle->Play();
}

void Trap::TouchHandler(Collider& other) {
    const Unit* unit = other.GetComponent<Unit>();
    if (unit && unit->GetOwner() != _owner) Activate();
}

void Trap::Activate() {
    // Repeated damage needs a lifetime: without one the collider is off from here on, and Update
    // stops at IsSpent.
    if (_lifeTime != 0) {
        StartRoutine(Expire());
    } else {
        _trigger->SetEnabled(false);
    }
    if (_trapOrigin && _isHiding) _trapOrigin->SetActive(false);
    if (_activationParticle) _activationParticle->Play();
    if (_animator) _animator->SetTrigger(Symbol("Activate"));
    if (_effectRadius > 0) Burst();
    // Due immediately, so the first round of repeated damage falls in the next Update.
    if (_repeatingDamageInterval > 0) _repeatingDamageTimestamp = Time::Now();
    Unregister();
}

void Trap::Burst() {
    for (IDamageable* victim : Physics::Overlapping<IDamageable>(Position(), _effectRadius, _unitLayerMask)) {
        if (!_canAttackSameOwner && victim->GetOwner() == _owner) continue;
        const float multiplier = Catalogue().GetDamageMultiplier(*this, *victim);
        // An immune victim gets no TakeDamage call at all, rather than one with no damage.
        if (multiplier != ImmuneMultiplier) victim->TakeDamage(multiplier * _damage, this);
    }
}

void Trap::Update() {
    // The timestamp is empty until Activate sets it, so an untouched trap does nothing here.
    if (!_repeatingDamageTimestamp || Time::Now() < *_repeatingDamageTimestamp || IsSpent()) return;

    // Counted from now, not from when it was due: with an interval of 1, a round due at 5.0 but
    // run at 5.3 is followed by one at 6.3.
    _repeatingDamageTimestamp = Time::Now() + _repeatingDamageInterval;
    for (Unit* unit : Physics::Overlapping<Unit>(Position(), _effectRadius, _unitLayerMask)) {
        if (unit->GetOwner() != _owner) HurtAndSlow(*unit);
    }
}

void Trap::HurtAndSlow(Unit& unit) {
    const float multiplier = Catalogue().GetDamageMultiplier(*this, unit);
    if (multiplier == ImmuneMultiplier) return;

    // The damage is a share of full health: 200 MaxHP, a share of 0.05 and a multiplier of 2 give
    // 20.
    unit.TakeDamage(multiplier * unit.MaxHP() * _repeatingDamage);
    // The map takes each unit ID once, so later rounds do not slow the same unit again. It also
    // tells Spend whose speed to reset.
    if (_speedModifier != 1 && _unitsWithModifiedSpeed.emplace(unit.UnitID(), &unit).second) {
        unit.MultiplySpeed(_speedModifier);
    }
}

Routine Trap::Expire() {
    co_await Seconds(_lifeTime);
    Spend();
}

// A lifetime that is still running finds nothing left to do when it ends.
void Trap::Spend() {
    _trigger->SetEnabled(false);
    // Emptying the map in the same step means that a second call resets nobody.
    for (const auto& [id, unit] : std::exchange(_unitsWithModifiedSpeed, {})) {
        if (unit) unit->ResetSpeed();  // of the dead too, who may be revived
    }
}

void Trap::TakeDamage(float damage, const Component* sender) {
    const bool counts = (_canBeAttackedByUnits && IsUnitAttack(sender)) ||
                        (_canBeAttackedByProjectiles && dynamic_cast<const IProjectile*>(sender));
    // At 0 the death is already on its way, and another hit must not schedule a second one.
    if (!_canTakeDamage || !counts || _currentHp <= 0) return;

    // Cutting off at exactly 0 makes the comparison below reliable: 5 HP less 8 gives 0, not -3.
    _currentHp = std::max(_currentHp - damage, 0.0f);
    // A touch may still set the trap off during the fuse, which is why Die asks whether it is
    // spent.
    if (_currentHp == 0) RookDelayed::Call(this, FuseSeconds, &Trap::Die);
}

void Trap::Die() {
    OnDeath(*this);
    // Those who were attacking it when a touch set it off finish what is left; that is no second blast.
    IsSpent() ? Unregister() : Activate();
}

void Trap::Register() {
    // The flag is raised only for a trap that units may attack, and it keeps a repeated call from
    // registering twice.
    if (_canBeAttackedByUnits && !std::exchange(_isRegistered, true)) The<UnitsSystem>().RegisterDamageable(*this);
}

void Trap::Unregister() {
    // Both Activate and Die may lead here; only the first call after registering has an effect.
    if (std::exchange(_isRegistered, false)) The<UnitsSystem>().UnregisterDamageable(*this);
}

}  // namespace Brackwater
