#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

/// Plays several cards in a row on the same targets. The units that one of them puts in the place of others are the
/// targets of the next, so a transformation and a weapon arm the new creatures. A refused step does not stop the row.
class GenericMergedCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override { return DemandEitherSide(drop); }
    void Play(const Drop& drop) override;

    std::vector<Ref<Card>> _cards;

    DESCRIBE(GenericMergedCard, ScriptedCard, FIELDS(_cards))
};

}  // namespace Brackwater
