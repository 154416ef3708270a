#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

/// Changes health by a share, which it prints on its face and once over the middle of its targets.
class HealthCard : public ScriptedCard {
    DESCRIBE(HealthCard, ScriptedCard, FIELDS(_targetHealthPercentage))

protected:
    explicit HealthCard(char sign) : _sign(sign) {}

    float CalculatedHealthPercentage() const { return 1 - _targetHealthPercentage; }
    void ShowChange(const Targets& units) const;

private:
    void WriteFace() final;
    std::string ChangeText() const;

    char _sign;
    float _targetHealthPercentage = 0.5f;  // from 0 to 1; the change is the rest
};

/// Heals the targets of both sides, and raises their health for good.
class IncreaseHealthCard : public HealthCard {
public:
    IncreaseHealthCard() : HealthCard('+') {}

    DESCRIBE(IncreaseHealthCard, HealthCard)

private:
    Verdict Judge(const Drop& drop) const override { return DemandEitherSide(drop); }
    void Play(const Drop& drop) override;
    void Heal(Unit& unit) const;
};

/// Takes a share of what health enemies have left.
class ReduceHealthCard : public HealthCard {
public:
    ReduceHealthCard() : HealthCard('-') {}

    DESCRIBE(ReduceHealthCard, HealthCard)

private:
    Verdict Judge(const Drop& drop) const override {
        return drop.enemyUnits.empty() ? Verdict::NeedsUnit : Verdict::Played;
    }
    void Play(const Drop& drop) override;
};

class GiantCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override { return DemandLoyalFighter(drop.playerUnits); }
    void Play(const Drop& drop) override;

    float _healthFactor = 1.5f;
    float _damageFactor = 1.5f;
    float _scaleFactor = 2;
    float _damageMultiplier = 1;
    float _healthMultiplier = 1;

    DESCRIBE(GiantCard, ScriptedCard,
             FIELDS(_healthFactor, _damageFactor, _scaleFactor, _damageMultiplier, _healthMultiplier))
};

/// Divides the size and the strength of enemies by its factors.
class ShrinkCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override { return DemandLoyalFighter(drop.enemyUnits); }
    void Play(const Drop& drop) override;

    float _healthFactor = 2;
    float _damageFactor = 2;
    float _scaleFactor = 2;

    DESCRIBE(ShrinkCard, ScriptedCard, FIELDS(_healthFactor, _damageFactor, _scaleFactor))
};

}  // namespace Brackwater
