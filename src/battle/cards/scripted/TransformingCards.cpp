/*
 * Swaps each eligible unit for a new creature. `TurnInto` makes it from the prefab of its side,
 * lets the kind's `Finish` adjust it, and only then passes the old unit's place on and records the
 * pair.
 */
#include "battle/cards/scripted/TransformingCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/Unit.h"
#include "meta/progression/missions/MissionManager.h"

namespace Brackwater {

void TransformingCard::Play(const Drop& drop) {
    TurnInto(drop.playerUnits, _prefabPlayer);
    TurnInto(drop.enemyUnits, _prefabEnemy);
}

void TransformingCard::TurnInto(const Targets& units, const Unit* prefab) {
    for (Unit* old : Eligible(units)) {
        // Asked inside the loop, so a side with nobody to turn needs no prefab.
        if (!HasTemplate(*this, prefab)) return;
        Unit& creature = *Battlefield::CreateInPoseOf(*old, *prefab, false);
        Finish(creature, *old);
        Battlefield::Succeed(*old, creature);
        AddToReplacedUnitsList(*old, creature);
    }
}

void BeastCard::Finish(Unit& creature, const Unit&) {
    creature.MultiplyDamage(_damageMultiplier);
    creature.MultiplyHealth(_healthMultiplier);
}

void MosquitoCard::Finish(Unit& creature, const Unit& old) {
    BeastCard::Finish(creature, old);
    // The creature is the first of the swarm, so an amount of 3 makes two copies. `TurnInto`
    // records only the creature, so the copies are recorded here.
    for (int i = 1; i < _amount; ++i) {
        Unit* copy = Battlefield::CreateInPoseOf(old, creature, true);
        if (!copy) return;
        AddToReplacedUnitsList(old, *copy);
    }
}

void DragonCard::Finish(Unit&, const Unit&) {
    MissionManager::IncrementMissionObjective(MissionType::CREATE_DRAGON);
}

void ChickenCard::Finish(Unit& creature, const Unit& old) {
    // The multiplier is for the player's side only, while the mission counts chickens of both.
    if (old.GetOwner() == Owner::Player) creature.MultiplyDamage(_damageMultiplier);
    MissionManager::IncrementMissionObjective(MissionType::CREATE_CHICKEN);
}

}  // namespace Brackwater
