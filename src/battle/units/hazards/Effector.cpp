/*
 * Applies a unit effect to units that touch a trigger. A touch passes the check of sides in
 * TouchHandler, then the lists in ApplyEffect, and the derived class supplies who acts and how the
 * zone ends: an aura removes its component, a standing zone switches off its collider.
 */
#include "battle/units/hazards/Effector.h"

#include "battle/units/Unit.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Brackwater {

void EffectZone::OnCreate() {
    if (!_trigger) _trigger = GetComponent<Collider>();
    if (!_trigger) return Log::Error("The effect zone {} has no collider.", GetObject().Path());

    if (_applyEffectOnTriggerEnter) _trigger->OnTriggerEnter.Add(this, &EffectZone::TouchHandler);
    if (_applyEffectOnTriggerStay) _trigger->OnTriggerStay.Add(this, &EffectZone::TouchHandler);
}

void EffectZone::TouchHandler(Collider& other) {
    auto* effects = other.GetComponent<UnitEffects>();
    const IAttacker* sender = Sender();
    if (!effects || !effects->GetUnit() || !sender) return;
    // Sides are compared only here; a direct call of ApplyEffect skips this check.
    if (_applyToTheSameOwner || sender->GetOwner() != effects->GetUnit()->GetOwner()) ApplyEffect(*effects);
}

void EffectZone::ApplyEffect(UnitEffects& effects) {
    Unit* unit = effects.GetUnit();
    // A one-time zone ignores later calls once it has been used.
    if (_isSpent || !unit || !_whitelist.IsUnitAllowed(*unit) || !_blacklist.IsUnitAllowed(*unit)) return;

    UnitEffectsFactory::CreateOrUpdateEffect(effectKind, _durationMultipleir, _power, effects, Sender());
    Invoke(_onEffectApplied);
    _isSpent = _disableAfterEffectApplied;
    if (_isSpent) Spend();
}

void UnitEffector::InitializeOn(Unit& unit) {
    _unit = &unit;
}

IAttacker* UnitEffector::Sender() {
    // Without a living unit there is no sender, so TouchHandler ignores touches until the unit
    // lives again.
    return _unit && !_unit->IsDead() ? _unit.Get() : nullptr;
}

void Effector::TakeDamage(float damage, const Component* /*sender*/) {
    // Once the object is doomed, further hits are ignored and OnDeath is not called again.
    if (!_canTakeDamage || GetObject().IsDoomed()) return;
    _currentHp -= damage;
    if (_currentHp >= 0) return;  // a zone at exactly 0 stands until the next hit

    GetObject().Destroy();
    OnDeath(*this);
}

void Effector::Spend() {
    // The object itself stays in the level. The collider may be null, as ApplyEffect can also be
    // called on a zone without one.
    if (_trigger) _trigger->SetEnabled(false);
    if (Disabler) Disabler->Stop();
}

}  // namespace Brackwater
