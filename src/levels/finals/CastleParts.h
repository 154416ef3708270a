#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Brackwater {

class Unit;

/// Relays what enters the trigger collider on its object.
class OnTriggerEnterEvent : public Component {
public:
    EventList TriggerEnterEvent;

    /// Whatever the unit's tag.
    Event<Unit&> OnUnitEntered;

    void OnCreate() override;

    DESCRIBE(OnTriggerEnterEvent, Component, FIELDS(TriggerEnterEvent, _useTag, _interactorTag))

private:
    void EnterHandler(const Collider& other);

    bool _useTag = false;
    std::string _interactorTag;
};

/// Makes the tower unit on its object shake when it is hit, and burst into pieces when it dies.
class CastleTower : public Component {
public:
    void OnCreate() override;
    void Start() override { ShowRuin(false); }

    DESCRIBE(CastleTower, Component,
             FIELDS(_baseRoot, _destroyedRoot, _rigidbodies, _explosionFX, _explosionForce, _explosionRadius,
                    _explosionUpwardsModifier, _shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness))

private:
    void ShowRuin(bool isRuin) const;
    void DamageHandler();
    void DeathHandler();

    Ref<Object> _baseRoot;
    Ref<Object> _destroyedRoot;
    std::vector<Ref<Rigidbody>> _rigidbodies;  // the ruin's pieces
    Ref<ParticleSystem> _explosionFX;
    float _explosionForce = 50;
    float _explosionRadius = 5;
    float _explosionUpwardsModifier = 1;
    float _shakeDuration = 0.5f;
    float _shakeStrength = 25;
    int _shakeVibrato = 10;
    float _shakeRandomness = 50;

    Tween _shakeTween;
};

/// A castle that goes, with its king, when the `Health` on its object is gone.
class CastleDeath : public Component {
public:
    Event<> OnCastleDeath;

    Ref<Object> castleKing;
    Ref<ParticleSystem> deathEffect;

    void OnCreate() override;

    DESCRIBE(CastleDeath, Component, FIELDS(castleKing, deathEffect))

private:
    void HealthChangedHandler();
};

}  // namespace Brackwater
