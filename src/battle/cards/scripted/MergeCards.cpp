/*
 * Merges either units or squads. For units, Play picks a target, sums up what the others bring and
 * sends them sliding; Absorb runs when the slide ends and hands the sum over. Everything that
 * crosses this delay is held in Refs or plain numbers, because units can die meanwhile. The squad
 * merge happens at once.
 */
#include "battle/cards/scripted/MergeCards.h"

#include "battle/cards/CardHelpers.h"
#include "battle/cards/use/Battlefield.h"
#include "battle/units/Unit.h"
#include "battle/units/squads/UnitsSquadExtension.h"
#include "framework/delayed/RookDelayed.h"
#include "game/utils/ArrayEx.h"

namespace Brackwater {
namespace {

// Both the slide and the delay before Absorb use this, so the movers vanish just as they arrive.
constexpr float SlideSeconds = 0.5f;

/// The units that are sliding into a target, and all that they bring to it.
struct Offering {
    std::vector<Ref<Unit>> movers;
    float health = 0;
    float damage = 0;
    int swords = 0;
    int shields = 0;
    int helms = 0;

    void Add(Unit& mover) {
        movers.emplace_back(&mover);
        // Summed when the card is played, so damage that a mover takes during its slide does not
        // lessen the gift. Movers with 30 and 20 HP bring 50.
        health += mover.CurrentHP();
        damage += mover.Damage();
        swords += mover.SwordsAmount();
        shields += mover.ShieldsAmount();
        helms += mover.HelmAmount();
    }
};

void SlideInto(Unit& mover, Unit& target) {
    if (UnitsSquad* squad = mover.GetUnitsSquad()) {
        // Leadership passes on before the leader leaves, and only within one squad: a target from
        // another squad cannot lead this one.
        if (mover.IsLeader() && squad == target.GetUnitsSquad()) squad->AssignSquadLeader(target);
        squad->RemoveUnit(mover);
    }
    mover.SetColliderEnabled(false);
    Tween::Move(&mover, mover.GetObject(), target.Position(), SlideSeconds).SetEase(Ease::OutSine);
}

void Absorb(Ref<Unit> target, const Offering& offering, float scaleFactor) {
    // The movers go even when the target has died in the meantime, as they have already left their
    // squads and lost their colliders.
    for (Unit* mover : offering.movers) {
        if (mover) mover->Kill(false);
    }
    if (!target || target->IsDead()) return;

    target->AddHealth(offering.health);
    target->AddDamage(offering.damage);
    target->HighlightOff();
    target->UpdateBaseStats();
    // A target with a bow takes neither swords nor shields, but still gets the helms below.
    if (!target->IsBowEquipped()) {
        for (int i = 0; i < offering.swords; ++i) target->AddMeleeWeapon();
        for (int i = 0; i < offering.shields; ++i) target->AddShield();
    }
    for (int i = 0; i < offering.helms; ++i) target->AddHelm();
    target->TurnToGiant(1, 1, scaleFactor);
}

}  // namespace

Verdict MergeUnitsCard::Judge(const Drop& drop) const {
    if (DemandFighter(drop.playerUnits) != Verdict::Played) return Verdict::NeedsUnit;
    // The floor of 1 matters to Play, which pops a target from the same list of humans and needs
    // at least one there.
    if (CardHelpers::HasEnoughTargets(Humans(drop.playerUnits), std::max(_minUnits, 1))) return Verdict::Played;
    CardHelpers::ShowMergeCardTip(_minUnits);
    return Verdict::Returned;
}

void MergeUnitsCard::Play(const Drop& drop) {
    Targets humans = Humans(drop.playerUnits);
    const Ref<Unit> target = ArrayEx::PopRandom(humans);
    Offering offering;
    for (Unit* mover : humans) {
        offering.Add(*mover);
        SlideInto(*mover, *target);
    }
    RookDelayed::Call(&Battlefield::Level(), SlideSeconds, Absorb, target, std::move(offering), _scaleFactor);
}

void MergeSquadsCard::Play(const Drop& drop) {
    const Targets units = drop.AllUnits();
    std::vector<Ref<UnitsSquad>> squads = UnitsSquadExtension::GetSquads({units.begin(), units.end()});
    UnitsSquad* largest = UnitsSquadExtension::GetMostCrowdedSquad(squads);
    if (!largest) return;
    // The largest squad must leave the list, or it would be merged into itself.
    std::erase(squads, largest);
    UnitsSquadExtension::MergeSquads(*largest, squads);
}

}  // namespace Brackwater
