/*
 * Gives scripted cards one course of use: the optional base check, then Judge, then Play, then
 * Destroy if asked. A refusal at either check returns false before Play runs. The helpers below
 * serve the subclasses: some turn target lists into verdicts, the others filter a copy of a list,
 * so the drop itself stays unchanged.
 */
#include "battle/cards/scripted/ScriptedCard.h"

#include "battle/cards/CardHelpers.h"
#include "battle/units/Unit.h"

namespace Brackwater {
namespace {

Targets Without(UnitKind kind, Targets units) {
    std::erase_if(units, [kind](const Unit* unit) { return unit->GetUnitKind() == kind; });
    return units;
}

}  // namespace

void ScriptedCard::OnCreate() {
    Card::OnCreate();
    // The data comes first, because WriteFace prints fields such as amounts.
    LoadData();
    WriteFace();
}

bool ScriptedCard::Use(Vec3 point, const Targets& playerUnits, const Targets& enemyUnits, bool destroy) {
    if (RunsBaseCheck() && !Card::Use(point, playerUnits, enemyUnits, destroy)) return false;

    const Drop drop{point, playerUnits, enemyUnits};
    if (!Enforce(Judge(drop), *this)) return false;
    Play(drop);
    // Last, since Play still reads the card's fields.
    if (destroy) Destroy();
    return true;
}

Verdict ScriptedCard::DemandFighter(const Targets& units) {
    return CardHelpers::IsPlayerTargetsCannon(units) ? Verdict::NeedsUnit : Verdict::Played;
}

Verdict ScriptedCard::DemandLoyalFighter(const Targets& units) {
    return CardHelpers::IsPlayerTargetsCharmedUnit(units) ? Verdict::NeedsUnit : DemandFighter(units);
}

Verdict ScriptedCard::DemandEitherSide(const Drop& drop) {
    // Any enemy in the drop is enough; the player's units are examined only when there is none.
    return drop.enemyUnits.empty() ? DemandFighter(drop.playerUnits) : Verdict::Played;
}

Verdict ScriptedCard::UnlessOnlyBosses(const Drop& drop, Verdict verdict) {
    // An empty enemy list keeps the given verdict, so a drop on nothing can still answer NeedsUnit
    // instead of being eaten.
    return !drop.enemyUnits.empty() && CardHelpers::IsPlayerTargetsBoss(drop.enemyUnits) ? Verdict::Eaten : verdict;
}

Targets ScriptedCard::Fighters(Targets units) {
    return Without(UnitKind::Cannon, std::move(units));
}

Targets ScriptedCard::LoyalFighters(Targets units) {
    return Without(UnitKind::Charmed, Fighters(std::move(units)));
}

Targets ScriptedCard::Humans(Targets units) {
    // Keeps one kind instead of removing some, so cannons and charmed units go as well.
    std::erase_if(units, [](const Unit* unit) { return unit->GetUnitKind() != UnitKind::Unit; });
    return units;
}

Targets ScriptedCard::WithoutBosses(Targets units) {
    std::erase_if(units, std::mem_fn(&Unit::IsBoss));
    return units;
}

}  // namespace Brackwater
