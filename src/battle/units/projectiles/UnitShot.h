#pragma once

#include "battle/units/IDamageable.h"
#include "battle/units/projectiles/ShotSettings.h"

namespace Brackwater {

class Unit;

/// A unit's shot in flight. It deals the shooter's plain damage: no catalogue multiplier, no weapon effects. When the
/// shooter has died by then it still hurts, by what it noted at its launch, and is itself the sender.
class UnitShot : public Component {
public:
    void Launch(Unit& shooter, IDamageable& target, const ShotSettings& settings, float hitParticlesOverrideY);

    DESCRIBE(UnitShot, Component)

private:
    void NoteShooter();
    void Land();
    void HurtArea(const Component& sender);

    Ref<Unit> _shooter;
    Ref<IDamageable> _target;
    ShotSettings _settings;
    float _hitParticlesOverrideY = -1;

    float _damage = 0;
    Owner _side = Owner::None;
    Layer _layer = Layer::Default;
    float _scale = 1;  // other than 1 for a giant or shrunk shooter
};

/// Whether damage from this sender is a unit's own blow or shot.
bool IsUnitAttack(const Component* sender);

}  // namespace Brackwater
