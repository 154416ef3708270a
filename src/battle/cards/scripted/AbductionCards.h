#pragma once

#include "battle/cards/scripted/ScriptedCard.h"
#include "battle/units/buffs/UnitCondition.h"

namespace Brackwater {

/// Takes enemies out of their army. Aimed at bosses alone, it is eaten.
class AbductionCard : public ScriptedCard {
    DESCRIBE(AbductionCard, ScriptedCard)

protected:
    bool RunsBaseCheck() const override { return false; }
    Verdict Judge(const Drop& drop) const override {
        return UnlessOnlyBosses(drop, drop.enemyUnits.empty() ? Verdict::NeedsUnit : Verdict::Played);
    }
};

/// Floats off with its targets. Cannons and bosses are too heavy.
class BubbleCard : public AbductionCard {
    void Play(const Drop& drop) override;

    Ref<Object> _bubblePrefab;
    float _liftingDistance = 30;
    float _liftingDuration = 1.5f;
    std::vector<BubbleScaleOverride> _scaleOverrides;

    DESCRIBE(BubbleCard, AbductionCard, FIELDS(_bubblePrefab, _liftingDistance, _liftingDuration, _scaleOverrides))
};

/// Calls a saucer for each target that is neither a cannon nor a boss.
class UFOCard : public AbductionCard {
    bool RunsBaseCheck() const override { return true; }
    Verdict Judge(const Drop& drop) const override { return UnlessOnlyBosses(drop, DemandFighter(drop.enemyUnits)); }
    void Play(const Drop& drop) override;

    Ref<Object> _ufoPrefab;
    float _startHeight = 0;
    float _finishHeight = 0;
    float _movementDuration = 0.5f;
    float _liftingDistance = 30;
    float _liftingDuration = 1.5f;
    float _unitScaleFactor = 0.25f;

    DESCRIBE(UFOCard, AbductionCard,
             FIELDS(_ufoPrefab, _startHeight, _finishHeight, _movementDuration, _liftingDistance, _liftingDuration,
                    _unitScaleFactor))
};

/// Wins its targets over to the player; a boss comes along when it stands among others.
class CharmCard : public AbductionCard {
    void Play(const Drop& drop) override;

    DESCRIBE(CharmCard, AbductionCard)
};

}  // namespace Brackwater
