/*
 * Carries a unit's shot from launch to impact. Launch notes the shooter's damage, side, layer and
 * scale; Land notes them anew if the shooter still lives, then hurts either the single target or
 * an area.
 */
#include "battle/units/projectiles/UnitShot.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"
#include "battle/units/projectiles/Flight.h"
#include "engine/physics/Physics.h"

namespace Brackwater {

void UnitShot::Launch(Unit& shooter, IDamageable& target, const ShotSettings& settings, float hitParticlesOverrideY) {
    _shooter = &shooter;
    _target = &target;
    _settings = settings;
    _hitParticlesOverrideY = hitParticlesOverrideY;
    // Needs _shooter, and must come before the scaling below, which uses the _scale it sets.
    NoteShooter();

    GetObject().SetLocalScale(GetObject().LocalScale() * _scale);
    Flight::Shoot(GetObject(), target.AsComponent().Position(), settings.projectileArc, settings.projectileSpeed)
        .OnComplete({this, &UnitShot::Land});
}

void UnitShot::NoteShooter() {
    _damage = _shooter->Damage();
    _side = _shooter->GetOwner();
    _layer = _shooter->GetObject().GetLayer();
    _scale = _shooter->IsTurnedToGiant() || _shooter->IsShrinked() ? _shooter->GetObject().LocalScale().x : 1;
}

void UnitShot::Land() {
    const bool shooterLives = _shooter && !_shooter->IsDead();
    // Changes during the flight count: a shooter whose damage went from 5 to 8 hits for 8.
    if (shooterLives) NoteShooter();
    const Component* sender = shooterLives ? static_cast<Component*>(_shooter) : this;

    const Vec3 hitPoint = WithOverrideY(Position(), _hitParticlesOverrideY);
    if (Object* particles = SpawnParticles(_settings.hitParticle, hitPoint, GetObject().Parent())) {
        particles->SetLocalScale(particles->LocalScale() * _scale);
    }

    // A radius of 0 hits the target wherever it now stands; with a blast, a unit that has left the
    // radius escapes.
    if (_settings.effectRadius > 0) {
        HurtArea(*sender);
    } else if (_target) {
        _target->TakeDamage(_damage, sender);
    }
    GetObject().DestroyAfter(_settings.destroyDelay);
}

void UnitShot::HurtArea(const Component& sender) {
    // Searches with the shooter's own layer; the owner then tells foes from friends.
    for (Unit* unit : Physics::Overlapping<Unit>(Position(), _settings.effectRadius, _layer)) {
        if (unit->GetOwner() != _side) unit->TakeDamage(_damage, &sender);
    }
    // The blast finds only units, and a trap that it was aimed at must fall too.
    if (_target && !dynamic_cast<Unit*>(_target.Get())) _target->TakeDamage(_damage, &sender);
}

// A null sender gives false, and so does a cannon's barrel.
bool IsUnitAttack(const Component* sender) {
    return dynamic_cast<const Unit*>(sender) || dynamic_cast<const UnitShot*>(sender);
}

}  // namespace Brackwater
