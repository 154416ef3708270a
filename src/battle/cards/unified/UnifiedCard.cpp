/*
 * Runs the cards whose rules are data. `Use` copies the drop, narrows it in `CheckConditions` and
 * stops there, before any hook, if that fails. Otherwise it calls the before hook, acts on each
 * side that has units, the player's first, and calls the after hook. On each side `TryMerge` may
 * hand a unit to another card, and the rest go to `UseOnUnitsHandler`. The hooks share one `Drop`,
 * so the after hook no longer sees merged units.
 */
#include "battle/cards/unified/UnifiedCard.h"

#include "battle/cards/CardHelpers.h"
#include "battle/cards/use/NestedUse.h"
#include "battle/units/Unit.h"
#include "engine/core/Log.h"
#include "game/catalogue/EntitiesRegistry.h"

namespace Brackwater {

void UnifiedCard::OnCreate() {
    Card::OnCreate();
    LoadData();
}

// Upgrades

void UnifiedCard::LoadData() {
    Card::LoadData();
    // Must be set before the next line, as `UpgradeRules` gives null without it.
    _useUpgradeRules = HasUpgrades();
    if (const CardUpgradeRules* rules = UpgradeRules()) ApplyUpgradeToCard(*rules, CurrentLevel());
    SetUpgradeGrapics(CurrentLevel());
    // Comes last, so that a kind's handler finds the card's upgrades in place.
    DataLoadedHandler();
}

const CardUpgradeRules* UnifiedCard::UpgradeRules() const {
    return _useUpgradeRules ? Catalogue().FindUpgradeRules(UniversalKey()) : nullptr;
}

void UnifiedCard::ApplyUpgradeToCard(const CardUpgradeRules& rules, int level) {
    const auto at = [level](float base, float perLevel) {
        return CardUpgradeRules::GetParameter(base, perLevel, level);
    };
    SetUpgradedRadius(at(rules.radiusMultiplier, rules.radiusMultiplierPerLevel) * _radius);
    // The cast drops the fraction: 3 units at a multiplier of 1.5 make 4.
    SetUpgradedAffectedUnits(
        int(at(rules.affectedUnitsMultiplier, rules.affectedUnitsMultiplierPerLevel) * float(_affectedUnits)));
}

void UnifiedCard::ApplyUpgradeToUnit(const CardUpgradeRules* rules, int level, Unit& unit) {
    if (!rules || unit.IsDead()) return;
    const auto at = [level](float base, float perLevel) {
        return CardUpgradeRules::GetParameter(base, perLevel, level);
    };
    unit.MultiplyHealth(at(rules->healthMultiplier, rules->healthMultiplierPerLevel));
    unit.MultiplyDamage(at(rules->damageMultiplier, rules->damageMultiplierPerLevel));
    unit.MultiplySpeed(at(rules->moveSpeedMultiplier, rules->moveSpeedMultiplierPerLevel));
    unit.MultiplyAttackSpeed(at(rules->attackSpeedMultiplier, rules->attackSpeedMultiplierPerLevel));
    unit.MultiplyMeleeAttackRange(at(rules->meleeAttackRangeMultiplier, rules->meleeAttackRangeMultiplierPerLevel));
    unit.MultiplyBowAttackRange(at(rules->bowAttackRangeMultiplier, rules->bowAttackRangeMultiplierPerLevel));
}

void UnifiedCard::SetUpgradeGrapics(int level) {
    const int count = int(_upgradesGraphics.size());
    for (int i = 0; i < count; ++i) {
        // A level past the end keeps the last graphic: with three of them, level 5 shows index 2.
        if (Object* decoration = _upgradesGraphics[i]) decoration->SetActive(i == std::min(level, count - 1));
    }
}

void UnifiedCard::RestoreValues(Unit& unit, const Unit& source) {
    // Health and damage are added to what the unit has, while both speeds are replaced.
    unit.AddHealth(source.MaxHP());
    unit.AddDamage(source.Damage());
    unit.SetAttackSpeed(source.CurrentAttackSpeed());
    unit.SetMoveSpeed(source.GetMoveSpeed());
}

// Judging the drop

bool UnifiedCard::CheckConditions(Drop& drop) {
    // Set before the checks, since they may show a tip.
    CardHelpers::TipOffset() = {0, drop.point.y, drop.point.z};
    if (_canUseOnlyInFreeSpace) return Enforce(drop.HitsNothing() ? Verdict::Played : Verdict::NeedsEmptySpace, *this);

    Targets units = Candidates(drop);
    // A card that affects neither side has no candidates, and passes without these checks; it can
    // still act on the point.
    if (IsAffectingPlayerUnits() || IsAffectingEnemyUnits()) {
        if (!Enforce(RemoveUnfit(units), *this) || !PassFilters(units)) return false;
    }

    drop.playerUnits.clear();
    drop.enemyUnits.clear();
    for (Unit* unit : units) (unit->GetOwner() == Owner::Player ? drop.playerUnits : drop.enemyUnits).push_back(unit);
    return true;
}

Targets UnifiedCard::Candidates(const Drop& drop) const {
    Drop taken = drop;
    if (!IsAffectingPlayerUnits()) taken.playerUnits.clear();
    // Reads the drop as it fell: with two player's units and three enemies under it, the enemies
    // are left out unless the flag is on.
    const bool sparesEnemies = !drop.playerUnits.empty() && !_useOnEnemiesIfPlayersUnitSelected;
    if (!IsAffectingEnemyUnits() || sparesEnemies) taken.enemyUnits.clear();
    return taken.AllUnits();
}

Verdict UnifiedCard::RemoveUnfit(Targets& units) const {
    if (units.empty()) return Verdict::NeedsUnit;

    if (!_canUseOnStaticUnits) std::erase_if(units, std::mem_fn(&Unit::IsStationary));
    if (!_canUseOnBoss) {
        for (size_t left = std::erase_if(units, std::mem_fn(&Unit::IsBoss)); left > 0; --left)
            Log::Info("removed boss");
    }
    // The order of removal picks the verdict: a lone forbidden boss gets the card eaten, while a
    // target lost only to the cannon rule below asks for another unit.
    if (units.empty()) return Verdict::Eaten;

    if (!_canUseOnCannons) std::erase_if(units, [](Unit* unit) { return unit->GetUnitKind() == UnitKind::Cannon; });
    return units.empty() ? Verdict::NeedsUnit : Verdict::Played;
}

bool UnifiedCard::PassFilters(Targets& units) {
    for (const CardFilter& filter : _filters) {
        std::erase_if(units, [&](Unit* unit) { return filter.IsDamageableDisallowed(*unit); });
        // Each filter works on what the earlier ones left. The first to leave nobody picks the
        // message and whether the card is lost, and the later ones are not asked.
        if (!units.empty()) continue;

        filter.ShowMessage();
        Click();
        if (filter.DestroyCard()) Destroy();
        return false;
    }
    return true;
}

// Acting

bool UnifiedCard::Use(Vec3 point, const Targets& playerUnits, const Targets& enemyUnits, bool destroy) {
    Drop drop{point, playerUnits, enemyUnits};
    if (!CheckConditions(drop)) return false;

    BeforeUseOnUnitsHandler(drop);
    if (!drop.playerUnits.empty()) UseOnSide(point, drop.playerUnits);
    if (!drop.enemyUnits.empty()) UseOnSide(point, drop.enemyUnits);
    AfterUseOnUnitsHandler(drop);
    if (destroy) {
        Destroy();
        AfterCardDestroyedHandler(drop);
    }
    return true;
}

// Goes without the checks and the before and after hooks. Merged units leave the caller's list, so
// the upgrade of `level` reaches only the others.
void UnifiedCard::UseOnUnits(Targets& units, Vec3 point, int level) {
    UseOnSide(point, units);
    for (Unit* unit : units) ApplyUpgradeToEnemy(level, *unit);
}

void UnifiedCard::UseOnSide(Vec3 point, Targets& units) {
    // Marks this card as in play until the function ends. `TryMerge` refuses a result that is in
    // play, or two cards that merge into each other would nest without end.
    const CardInPlay inPlay(*this);
    // Goes backwards, so that erasing a unit does not shift those still to be visited.
    for (int i = int(units.size()) - 1; i >= 0; --i) {
        if (TryMerge(point, *units[i])) units.erase(units.begin() + i);
    }
    // Runs even when merges have emptied the list, so a handler must accept no units.
    UseOnUnitsHandler(point, units);
}

bool UnifiedCard::TryMerge(Vec3 point, Unit& unit) {
    const Card* prefab = Catalogue().TryGetIngameMergeResult(*this, unit);
    if (!prefab || CardInPlay::Holds(*prefab)) return false;

    const TemporaryCard result(*prefab);
    const bool isPlayers = unit.GetOwner() == Owner::Player;
    result->Use(point, isPlayers ? Targets{&unit} : Targets{}, isPlayers ? Targets{} : Targets{&unit}, true);
    // The result card is temporary, so the units it made are recorded on this card, under the unit
    // they replaced.
    for (Unit* heir : isPlayers ? result->ReplacedPlayerUnits() : result->ReplacedEnemyUnits()) {
        AddToReplacedUnitsList(unit, *heir);
    }
    return true;
}

}  // namespace Brackwater
