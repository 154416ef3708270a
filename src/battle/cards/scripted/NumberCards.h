#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// Sets new units beside each of the player's targets: from its template, or without one as copies of the target.
class AddUnitsCard : public ScriptedCard {
    void WriteFace() override;
    Verdict Judge(const Drop& drop) const override { return DemandFighter(drop.playerUnits); }
    void Play(const Drop& drop) override;

    Ref<Unit> _unitPrefab;
    Ref<Unit> _enemyUnitPrefab;
    int _amount = 1;

    DESCRIBE(AddUnitsCard, ScriptedCard, FIELDS(_unitPrefab, _enemyUnitPrefab, _amount))
};

/// Copies the player's targets with all that they carry.
class MultiplyUnitsCard : public ScriptedCard {
    void WriteFace() override;
    Verdict Judge(const Drop& drop) const override { return DemandLoyalFighter(drop.playerUnits); }
    void Play(const Drop& drop) override;

    int _amount = 3;

    DESCRIBE(MultiplyUnitsCard, ScriptedCard, FIELDS(_amount))
};

/// Thins out the targets of each side.
class DivideUnitsCard : public ScriptedCard {
    void WriteFace() override;
    Verdict Judge(const Drop& drop) const override { return DemandEitherSide(drop); }
    void Play(const Drop& drop) override;

    int _amount = 3;

    DESCRIBE(DivideUnitsCard, ScriptedCard, FIELDS(_amount))
};

/// Kills every target, even a boss.
class RemoveUnitsCard : public ScriptedCard {
    void WriteFace() override;
    Verdict Judge(const Drop& drop) const override { return drop.HitsNothing() ? Verdict::NeedsUnit : Verdict::Played; }
    void Play(const Drop& drop) override;

    DESCRIBE(RemoveUnitsCard, ScriptedCard)
};

/// Spills a puddle anywhere, and kills the targets that are no bosses.
class PoisonCard : public ScriptedCard {
    void WriteFace() override;
    bool RunsBaseCheck() const override { return false; }
    void Play(const Drop& drop) override;

    Ref<ParticleSystem> _poisonPuddleEffect;
    Ref<ParticleSystem> _poisonDeathEffect;  // without it, the unit's own

    DESCRIBE(PoisonCard, ScriptedCard, FIELDS(_poisonPuddleEffect, _poisonDeathEffect))
};

}  // namespace Brackwater
