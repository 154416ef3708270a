#pragma once

#include "battle/units/projectiles/BaseProjectile.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// The fireball card's projectile. It burns all that it touches on its way, except the player's units.
class Fireball : public BaseProjectile {
public:
    void Launch(Vec3 targetPosition) override;
    void TriggerEnterHandler(IDamageable& damageable) override;

    DESCRIBE(Fireball, BaseProjectile, FIELDS(speed, explosionParticle, _ball))

private:
    void Explode();

    float speed = 10;
    Ref<ParticleSystem> explosionParticle;
    Ref<Object> _ball;  // what is seen of it until it explodes
};

}  // namespace Brackwater
