/*
 * Runs a row of card templates one after another, carrying the point and both target lists from
 * step to step. The lists are a copy of the drop, so the caller's own stay as they were.
 */
#include "battle/cards/scripted/GenericMergedCard.h"

#include "battle/cards/use/NestedUse.h"
#include "battle/units/Unit.h"
#include "engine/core/Log.h"

namespace Brackwater {
namespace {

void FollowStep(Targets& units, const std::vector<Ref<Unit>>& replacements) {
    if (!replacements.empty()) units.assign(replacements.begin(), replacements.end());
    std::erase_if(units, std::mem_fn(&Unit::IsDead));
}

}  // namespace

void GenericMergedCard::Play(const Drop& drop) {
    const CardInPlay inPlay(*this);
    Drop next = drop;
    for (const Card* prefab : _cards) {
        if (!HasTemplate(*this, prefab)) continue;
        // Without this check, a merged card that holds itself, directly or through another, would
        // recurse without end.
        if (prefab->Is<GenericMergedCard>() && CardInPlay::Holds(*prefab)) {
            Log::Error("The merged card {} holds itself.", prefab->UniversalKey());
            continue;
        }
        const TemporaryCard step(*prefab);
        // The card must outlive Use, since its replaced units are read just below.
        step->Use(next.point, next.playerUnits, next.enemyUnits, false);
        FollowStep(next.playerUnits, step->ReplacedPlayerUnits());
        FollowStep(next.enemyUnits, step->ReplacedEnemyUnits());
    }
}

}  // namespace Brackwater
