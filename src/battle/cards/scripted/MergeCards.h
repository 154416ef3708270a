#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

/// Draws the player's human targets into one of them: a giant with the strength and the equipment of them all.
class MergeUnitsCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override;
    void Play(const Drop& drop) override;

    int _minUnits = 2;
    float _scaleFactor = 2;

    DESCRIBE(MergeUnitsCard, ScriptedCard, FIELDS(_minUnits, _scaleFactor))
};

/// Gathers the squads of all its targets in the largest of them.
class MergeSquadsCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override { return DemandEitherSide(drop); }
    void Play(const Drop& drop) override;

    DESCRIBE(MergeSquadsCard, ScriptedCard)
};

}  // namespace Brackwater
