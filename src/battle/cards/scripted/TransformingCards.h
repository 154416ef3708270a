#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

/// Turns the targets of both sides, cannons apart, into creatures. Each takes the pose, the cell and the lead of the
/// unit that it was.
class TransformingCard : public ScriptedCard {
    DESCRIBE(TransformingCard, ScriptedCard, FIELDS(_prefabPlayer, _prefabEnemy))

protected:
    Verdict Judge(const Drop& drop) const override { return DemandEitherSide(drop); }
    virtual Targets Eligible(const Targets& units) const { return Fighters(units); }

    /// A kind's own touch to the new creature, while the old unit still stands.
    virtual void Finish(Unit& /*creature*/, const Unit& /*old*/) {}

private:
    void Play(const Drop& drop) final;
    void TurnInto(const Targets& units, const Unit* prefab);

    Ref<Unit> _prefabPlayer;
    Ref<Unit> _prefabEnemy;
};

/// A transformation whose card sets the creature's strength.
class BeastCard : public TransformingCard {
    DESCRIBE(BeastCard, TransformingCard, FIELDS(_damageMultiplier, _healthMultiplier))

protected:
    void Finish(Unit& creature, const Unit& old) override;

private:
    float _damageMultiplier = 1;
    float _healthMultiplier = 1;
};

class BearCard : public BeastCard {
    DESCRIBE(BearCard, BeastCard)
};

class HoundCard : public BeastCard {
    DESCRIBE(HoundCard, BeastCard)
};

class MammothCard : public BeastCard {
    DESCRIBE(MammothCard, BeastCard)
};

class ScorpionCard : public BeastCard {
    DESCRIBE(ScorpionCard, BeastCard)
};

class SpiderCard : public BeastCard {
    DESCRIBE(SpiderCard, BeastCard)
};

/// Makes a swarm of each target.
class MosquitoCard : public BeastCard {
    void Finish(Unit& creature, const Unit& old) override;

    int _amount = 3;

    DESCRIBE(MosquitoCard, BeastCard, FIELDS(_amount))
};

class DinosaurCard : public TransformingCard {
    DESCRIBE(DinosaurCard, TransformingCard)
};

class UnicornCard : public TransformingCard {
    DESCRIBE(UnicornCard, TransformingCard)
};

class DragonCard : public TransformingCard {
    void Finish(Unit& creature, const Unit& old) override;

    DESCRIBE(DragonCard, TransformingCard)
};

/// A curse on enemies, which bosses shrug off. The player's own chickens peck harder.
class ChickenCard : public TransformingCard {
    Verdict Judge(const Drop& drop) const override { return UnlessOnlyBosses(drop, DemandEitherSide(drop)); }
    Targets Eligible(const Targets& units) const override { return WithoutBosses(Fighters(units)); }
    void Finish(Unit& creature, const Unit& old) override;

    float _damageMultiplier = 1;

    DESCRIBE(ChickenCard, TransformingCard, FIELDS(_damageMultiplier))
};

}  // namespace Brackwater
