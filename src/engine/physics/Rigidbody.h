#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Volume.h"

namespace Engine {

/// A force acts for one physics step; an impulse acts at once.
enum class ForceMode { Force, Impulse };

/// A piece of debris. Once it is not kinematic it falls, tumbles, bounces on the ground at height 0 and comes to lie
/// flat. Its collider, if it has one, gives its size; it passes through everything else.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    float mass = 1;
    float bounciness = 0.35f;
    bool restsUpright = false;  // lies on its own bottom, as a piece with a broad base does, not on its thinnest side

    Vec3 Velocity() const { return _velocity; }

    /// Throws the body away from `origin`, by less the farther it is and not at all beyond `radius`. The throw's
    /// direction is taken from a point `upwardsModifier` lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void Update() override;

    DESCRIBE(Rigidbody, Component, FIELDS(isKinematic, mass, bounciness, restsUpright))

private:
    Volume WorldVolume() const;
    void TouchGround(const Volume& volume, float deltaTime);

    Vec3 _velocity{0};
    Vec3 _spin{0};  // radians per second about this axis
    bool _isAsleep = false;
};

}  // namespace Engine
