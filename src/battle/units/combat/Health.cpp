/*
 * Changes a unit's health within its limits, tracks whether it is dead, and raises an event after
 * each accepted change.
 */
#include "battle/units/combat/Health.h"

namespace Brackwater {

void Health::SetCurrentHealth(float value) {
    if (_isDead || Approximately(value, currentHealth)) return;
    if (_isInvincible && value < currentHealth) return;

    // Written as a negation so that NaN counts as dead too.
    _isDead = !(value > 0);
    currentHealth = _isDead ? 0 : std::min(value, maxHealth);
    OnHealthChanged();
}

void Health::SetMaxHealth(float value) {
    if (_isDead || Approximately(value, maxHealth)) return;

    const bool isLethal = !(value > 0);
    maxHealth = isLethal ? 0 : value;
    if (maxHealth < currentHealth) SetCurrentHealth(maxHealth);
    // Set here as well, because the call above is skipped when the current health is already 0.
    if (isLethal) _isDead = true;
    OnMaxHealthChanged();
}

void Health::SetHealth(float max, float current) {
    currentHealth = current;
    maxHealth = max;
    OnHealthChanged();
    OnMaxHealthChanged();
}

void Health::Revive() {
    // Cleared first, since the setter ignores a dead unit.
    _isDead = false;
    SetCurrentHealth(maxHealth);
}

}  // namespace Brackwater
