#pragma once

#include <optional>

#include "battle/units/IDamageable.h"
#include "battle/units/effects/UnitEffect.h"

namespace Brackwater {

/// Multiplies some of a unit's statistics, and divides them again at its end: freeze, paralysis, giant, thunder, water
/// and the damage, health and scale multipliers.
class MultiplierUnitEffect : public UnitEffect {
public:
    /// A statistic without a factor is not touched, which differs from a factor of 1: that lowers the maximum to
    /// the present health.
    struct Factors {
        std::optional<float> scale, speed, attackSpeed, damage, health;
    };

    static constexpr float SmallestFactor = 0.01f;

    MultiplierUnitEffect(UnitEffectKind kind, float duration, const Object* visualPrefab, Factors factors);

    void Accumulate(StatFactors& product) const override;
    std::shared_ptr<UnitEffect> CopyFor(Unit&) const override { return std::make_shared<MultiplierUnitEffect>(*this); }

private:
    void Apply(Unit& unit) override;
    void Undo(Unit& unit) override;

    Factors _factors;
};

/// Takes a share of the maximum health at its first frame, and again after each delay.
class BurnUnitEffect : public UnitEffect {
public:
    BurnUnitEffect(float duration, const Object* visualPrefab, float damage, float damageDelay)
        : UnitEffect(UnitEffectKind::Burn, duration, visualPrefab), _damage(damage), _damageDelay(damageDelay) {}

    void UseOnUnit(Unit& unit) override;
    std::shared_ptr<UnitEffect> CopyFor(Unit&) const override { return std::make_shared<BurnUnitEffect>(*this); }

private:
    float _damage;
    float _damageDelay;
    double _nextUseTime = 0;
};

/// Makes an aggressive unit turn on the sender.
class AttractionUnitEffect : public UnitEffect {
public:
    AttractionUnitEffect(const Object* visualPrefab, IDamageable& attractTo)
        : UnitEffect(UnitEffectKind::Attraction, 0, visualPrefab), _attractTo(&attractTo) {}

private:
    void Apply(Unit& unit) override;

    Ref<IDamageable> _attractTo;
};

class InvincibilityUnitEffect : public UnitEffect {
public:
    InvincibilityUnitEffect(float duration, const Object* visualPrefab)
        : UnitEffect(UnitEffectKind::Invincibility, duration, visualPrefab) {}

    std::shared_ptr<UnitEffect> CopyFor(Unit& copy) const override;

private:
    void Apply(Unit& unit) override;
    void Undo(Unit& unit) override;
};

class InstantPoisonEffect : public UnitEffect {
public:
    explicit InstantPoisonEffect(const Object* visualPrefab)
        : UnitEffect(UnitEffectKind::InstantPoison, 0, visualPrefab) {}

private:
    void Apply(Unit& unit) override;
};

}  // namespace Brackwater
