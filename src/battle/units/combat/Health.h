#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A unit's current and maximum health. The setters keep 0 <= current <= maximum and ignore a negligible change. Once
/// either has been driven to 0 they ignore everything until `Revive`.
class Health : public Component {
public:
    Event<> OnHealthChanged;
    Event<> OnMaxHealthChanged;

    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value);
    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value);

    /// Writes both as they are, whatever the state, and raises both events.
    void SetHealth(float max, float current);

    /// While it is on, the current health cannot be lowered.
    void SetInvincibilityState(bool state) { _isInvincible = state; }
    bool IsInvincible() const { return _isInvincible; }
    bool IsDead() const { return _isDead; }
    void Revive();

    DESCRIBE(Health, Component, FIELDS(currentHealth, maxHealth), PROPERTIES(IsInvincible, IsDead))

private:
    float currentHealth = 3;
    float maxHealth = 3;
    bool _isDead = false;
    bool _isInvincible = false;
};

}  // namespace Brackwater
