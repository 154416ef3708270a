/*
 * Takes enemies off the field or over to the player's side. The bubble and the saucer drop cannons
 * and bosses from the enemy list, then hand each unit left to a helper along with the settings
 * kept in the card's fields. The charm filters nothing here and passes the whole enemy list on in
 * one call.
 */
#include "battle/cards/scripted/AbductionCards.h"

#include "battle/units/Unit.h"
#include "battle/units/effects/CharmUnitEffect.h"
#include "battle/units/effects/LiftingEffects.h"

namespace Brackwater {

void BubbleCard::Play(const Drop& drop) {
    if (!HasTemplate(*this, _bubblePrefab)) return;
    for (Unit* unit : WithoutBosses(Fighters(drop.enemyUnits))) {
        // A unit kind with no override floats at the prefab's own local position and at scale 1,
        // which is why the template is checked before the loop.
        const BubbleScaleOverride* fit = BubbleScaleOverride::Find(_scaleOverrides, unit->GetUnitKind());
        CarryOffInBubble(*unit, _bubblePrefab,
                         {.offset = fit ? fit->Offset : _bubblePrefab->LocalPosition(),
                          .scale = fit ? fit->Scale : Vec3(1),
                          .liftingDistance = _liftingDistance,
                          .liftingDuration = _liftingDuration});
    }
}

void UFOCard::Play(const Drop& drop) {
    const SaucerFlight flight{.startHeight = _startHeight,
                              .finishHeight = _finishHeight,
                              .movementDuration = _movementDuration,
                              .unitScaleFactor = _unitScaleFactor,
                              .liftingDuration = _liftingDuration,
                              .liftingDistance = _liftingDistance};
    for (Unit* unit : WithoutBosses(Fighters(drop.enemyUnits))) AbductBySaucer(*unit, _ufoPrefab, flight);
}

void CharmCard::Play(const Drop& drop) {
    CharmUnits(drop.enemyUnits, Owner::Player, CharmHosts::Marching);
}

}  // namespace Brackwater
