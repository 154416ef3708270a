/*
 * Lets the pieces of a castle react to events from other components on their object. Each one
 * looks up its collider, unit or health in `OnCreate` and subscribes there; if that is absent, it
 * reports this and stays unsubscribed. After that the handlers do the work: they relay an entry,
 * shake or burst a tower, or remove the castle and its king.
 */
#include "levels/finals/CastleParts.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"
#include "battle/units/combat/Health.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/log/A.h"

namespace Brackwater {
namespace {

constexpr float DeathEffectSeconds = 6;

}  // namespace

void OnTriggerEnterEvent::OnCreate() {
    auto* trigger = GetComponent<Collider>();
    if (A::Assert(!trigger, "It needs a trigger collider.", "[OnTriggerEnterEvent]", &GetObject())) return;
    trigger->OnTriggerEnter.Add(this, &OnTriggerEnterEvent::EnterHandler);
}

void OnTriggerEnterEvent::EnterHandler(const Collider& other) {
    if (!_useTag || other.GetObject().Tag() == _interactorTag) Invoke(TriggerEnterEvent);
    // The unit must be on the same object as the collider that entered.
    if (auto* unit = other.GetComponent<Unit>()) OnUnitEntered(*unit);
}

void CastleTower::OnCreate() {
    auto* unit = GetComponent<Unit>();
    // The handlers use both models unchecked, so they are hooked up only when the unit and both
    // models are there.
    const bool isWhole = unit && _baseRoot && _destroyedRoot;
    if (A::Assert(!isWhole, "It needs a Unit and both its models.", "[CastleTower]", &GetObject())) {
        return SetEnabled(false);
    }
    unit->OnDamageTaken.Add(this, &CastleTower::DamageHandler);
    unit->OnDeath.Add(this, &CastleTower::DeathHandler);
}

void CastleTower::ShowRuin(bool isRuin) const {
    _baseRoot->SetActive(!isRuin);
    _destroyedRoot->SetActive(isRuin);
}

void CastleTower::DamageHandler() {
    // Hits during a shake start no second one: with the default 0.5 seconds, hits at 0 and 0.3
    // give one shake, and a hit at 0.6 starts the next.
    if (_shakeTween.IsActive()) return;
    _shakeTween =
        Tween::ShakeRotation(this, *_baseRoot, _shakeDuration, {_shakeStrength, _shakeVibrato, _shakeRandomness});
}

void CastleTower::DeathHandler() {
    // Unsubscribing first keeps the collapse from running twice.
    GetComponent<Unit>()->OnDeath.Remove(this);
    _shakeTween.Complete();
    ShowRuin(true);
    if (_explosionFX) _explosionFX->Play();
    for (Rigidbody* piece : _rigidbodies) {
        if (!piece) continue;
        // A kinematic body doesn't respond to forces, so each piece is released before the push.
        piece->isKinematic = false;
        piece->AddExplosionForce(_explosionForce, _destroyedRoot->Position() + Axis::Up, _explosionRadius,
                                 _explosionUpwardsModifier, ForceMode::Impulse);
    }
}

void CastleDeath::OnCreate() {
    auto* health = GetComponent<Health>();
    if (A::Assert(!health, "It needs a Health.", "[CastleDeath]", &GetObject())) return;
    health->OnHealthChanged.Add(this, &CastleDeath::HealthChangedHandler);
}

void CastleDeath::HealthChangedHandler() {
    // Other changes of health end here; the castle falls at 0 or below.
    if (GetComponent<Health>()->CurrentHealth() > 0) return;
    // Listeners hear of the death while the castle and its king still exist.
    OnCastleDeath();
    // The king's position is read before he is destroyed; without a king the castle's own is used.
    if (Object* effect = SpawnParticles(deathEffect, castleKing ? castleKing->Position() : Position(), nullptr)) {
        effect->DestroyAfter(DeathEffectSeconds);
    }
    if (castleKing) castleKing->Destroy();
    GetObject().Destroy();
}

}  // namespace Brackwater
