/*
 * Changes a unit's statistics, health or target for the effects that need no more than a few calls
 * on the unit. Apply runs once when the effect is put on and Undo when it stops, so whatever Apply
 * sets for a time, Undo has to reverse. Burn alone works from the per-frame UseOnUnit instead.
 */
#include "battle/units/effects/BasicEffects.h"

#include "battle/units/Unit.h"
#include "battle/units/combat/Health.h"
#include "battle/units/targeting/UnitAttack.h"
#include "engine/core/Time.h"

namespace Brackwater {

// Raises each given factor to at least 0.01, because Undo divides by it: a factor of 0 becomes
// 0.01. Absent factors stay absent.
MultiplierUnitEffect::MultiplierUnitEffect(UnitEffectKind kind, float duration, const Object* visualPrefab,
                                           Factors factors)
    : UnitEffect(kind, duration, visualPrefab), _factors(factors) {
    for (auto* factor : {&_factors.scale, &_factors.speed, &_factors.attackSpeed, &_factors.damage, &_factors.health}) {
        if (*factor) *factor = std::max(SmallestFactor, **factor);
    }
}

// An absent factor counts as 1 here. Scale is left out, as StatFactors has no place for it.
void MultiplierUnitEffect::Accumulate(StatFactors& product) const {
    product.speed *= _factors.speed.value_or(1);
    product.attackSpeed *= _factors.attackSpeed.value_or(1);
    product.damage *= _factors.damage.value_or(1);
    product.health *= _factors.health.value_or(1);
}

void MultiplierUnitEffect::Apply(Unit& unit) {
    // A unit's size has limits, so what is divided later is what really took effect.
    if (_factors.scale) _factors.scale = unit.MultiplyScale(*_factors.scale);
    if (_factors.speed) unit.MultiplySpeed(*_factors.speed);
    if (_factors.attackSpeed) unit.MultiplyAttackSpeed(*_factors.attackSpeed);
    if (_factors.damage) unit.MultiplyDamage(*_factors.damage);
    if (_factors.health) unit.MultiplyHealth(*_factors.health);
}

void MultiplierUnitEffect::Undo(Unit& unit) {
    if (_factors.scale) unit.DivideScale(*_factors.scale);
    if (_factors.speed) unit.DivideSpeed(*_factors.speed);
    if (_factors.attackSpeed) unit.DivideAttackSpeed(*_factors.attackSpeed);
    if (_factors.damage) unit.DivideDamage(*_factors.damage);
    if (_factors.health) unit.DivideHealth(*_factors.health);
}

// The next use time starts at 0, so the first call does damage. Later ones count from the call
// that did it: with a delay of 0.5, damage at 10.1 is followed by the next from 10.6 on, and a
// long frame still does it once.
void BurnUnitEffect::UseOnUnit(Unit& unit) {
    if (Time::Now() < _nextUseTime) return;
    _nextUseTime = Time::Now() + _damageDelay;
    unit.TakeDamagePercentOfMax(_damage);
}

void AttractionUnitEffect::Apply(Unit& unit) {
    if (!_attractTo || unit.IsDead() || !unit.IsAggressive()) return;
    if (unit.GetUnitAttack()->CurrentTarget() != _attractTo) unit.SetAttackTarget(*_attractTo);
}

// Sets the state on the copy's own health as well, where the multipliers only copy the effect
// object.
std::shared_ptr<UnitEffect> InvincibilityUnitEffect::CopyFor(Unit& copy) const {
    auto effect = std::make_shared<InvincibilityUnitEffect>(*this);
    effect->Apply(copy);
    return effect;
}

void InvincibilityUnitEffect::Apply(Unit& unit) {
    unit.UnitHealth().SetInvincibilityState(true);
}

// When one invincibility replaces another, this runs before the new Apply, so the state ends up
// true.
void InvincibilityUnitEffect::Undo(Unit& unit) {
    unit.UnitHealth().SetInvincibilityState(false);
}

void InstantPoisonEffect::Apply(Unit& unit) {
    unit.Kill(true);
}

}  // namespace Brackwater
