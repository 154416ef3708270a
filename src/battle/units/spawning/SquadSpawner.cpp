/*
 * Spawns a squad of one kind of unit and then strengthens its members over time. OnCreate lets the
 * randomizer replace the configured unit and size before Start reads them; Start fills the squad
 * through the factory and begins the UseUpgrade routine. The new units wait in _recruits while the
 * cards are used on them, and leave it for the final multipliers. _recruits and _cardsUsed outlive
 * the routine, so that OnEnable can take up an interrupted upgrade.
 */
#include "battle/units/spawning/SquadSpawner.h"

#include "battle/cards/unified/UnifiedCard.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/combat/Health.h"
#include "battle/units/spawning/SpawnerRandomizer.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"
#include "framework/core/RookEngine.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/save/SaveSystem.h"

namespace Brackwater {
namespace {

constexpr float CardSeconds = 0.1f;
constexpr double GrowthPerCardLevel = 0.1;
constexpr int LevelsPerLevelUp = 10;
constexpr float BossLevelUp = 10;

void ScaleWithPlayerLevel(Unit& unit) {
    // Integer division counts full tens, with a floor of 1: index 37 multiplies by 3, and anything
    // below 20 by 1.
    unit.UseLevelMultiply(float(std::max(Saved().displayLevelIndex / LevelsPerLevelUp, 1)));
    if (unit.IsBoss()) unit.UseLevelMultiply(BossLevelUp);
}

void DropTheFallen(std::vector<Ref<Unit>>& units) {
    std::erase_if(units, [](const Unit* unit) { return !unit || unit->IsDead() || unit->GetObject().IsDoomed(); });
}

void ApplyBaseRules(const CardUpgradeRules& rules, Unit& unit) {
    const ModifyBase multipliers{rules.attackSpeedMultiplier, rules.moveSpeedMultiplier, rules.healthMultiplier,
                                 rules.damageMultiplier};
    // Level 0 makes the growth factor 1, so the rules' multipliers apply as they stand.
    multipliers.ModifyUnit(unit, 0);
}

void UseCard(UnifiedCard& card, std::vector<Ref<Unit>>& units, Vec3 point, int level) {
    // Units can die between two cards, so the list is cleared before the card sees it, and again
    // afterwards so that the rules touch only the living.
    DropTheFallen(units);
    Targets targets(units.begin(), units.end());
    card.UseOnUnits(targets, point, level);
    units.assign(targets.begin(), targets.end());
    DropTheFallen(units);

    if (const CardUpgradeRules* rules = Catalogue().FindUpgradeRules(card.UniversalKey())) {
        for (Unit* unit : units) ApplyBaseRules(*rules, *unit);
    }
}

}  // namespace

void ModifyBase::ModifyUnit(Unit& unit, int level) const {
    // Card level 1 gives 1.1 and level 3 gives 1.3, on top of each multiplier.
    const auto growth = float(1 + GrowthPerCardLevel * level);
    unit.MultiplySpeed(MoveSpeedMultiplier * growth);
    unit.MultiplyAttackSpeed(AttackSpeedMultiplier * growth);
    unit.MultiplyHealth(HealthMultiplier * growth);
    unit.MultiplyDamage(DamageMultiplier * growth);
    unit.UnitHealth().SetCurrentHealth(unit.MaxHP() * growth);
}

void SquadSpawner::OnCreate() {
    UseRandomSpawner();
    The<UnitsSystem>().RegisterSpawner(this);
}

// The diorama hides the level, which stops its routines.
void SquadSpawner::OnEnable() {
    // Recruits are left only while an upgrade is unfinished; the first enabling, before Start,
    // finds none.
    if (!_recruits.empty() && !_upgrading.IsRunning()) _upgrading = StartRoutine(UseUpgrade());
}

void SquadSpawner::UseRandomSpawner() {
    if (!RandomSpawner) return;
    RandomSpawner->SetRandom(CardsToUse);
    if (Unit* drawn = RandomSpawner->PickRandomUnit()) unitPrefab = drawn;
    squadSizeOverride = RandomSpawner->CurrentQuantity;
}

void SquadSpawner::SpawnSquad() {
    UnitsFactory* factory = UnitsFactory::Instance();
    if (!squadPrefab || !unitPrefab || !factory) {
        return A::Error("It needs a squad, a unit and the level's factory.", "[SquadSpawner]", &GetObject());
    }

    _spawned = true;
    _spawnedSquad = &Instantiate(*squadPrefab, Position(), GetObject().Rotation(), &factory->GetObject());
    const int size = squadSizeOverride == -1 ? _spawnedSquad->MaxSize() : squadSizeOverride;
    for (int i = 0; i < size; ++i) {
        Unit* unit = factory->CreateUnit(*unitPrefab, {.squad = _spawnedSquad});
        if (!unit) break;
        _recruits.emplace_back(unit);
        unit->ApplyUpgrades();
        if (LevelUp > 0) ScaleWithPlayerLevel(*unit);
    }
    RecheckMod();
    _upgrading = StartRoutine(UseUpgrade());
}

void SquadSpawner::RecheckMod() {
    // A multiplier left at 0 would wipe out its statistic in ModifyUnit, so it counts as 1. This
    // has to precede UseUpgrade.
    for (float* multiplier : {&Modificators.AttackSpeedMultiplier, &Modificators.MoveSpeedMultiplier,
                              &Modificators.HealthMultiplier, &Modificators.DamageMultiplier}) {
        if (*multiplier == 0) *multiplier = 1;
    }
}

Routine SquadSpawner::UseUpgrade() {
    const Vec3 point = Position();
    co_await Seconds(CardSeconds);
    while (_cardsUsed < CardsToUse.size()) {
        // The index moves on before the card is used, so a resumed routine starts with the next
        // card and none is applied twice.
        UnifiedCard* card = CardsToUse[_cardsUsed++];
        if (!card) continue;
        UseCard(*card, _recruits, point, cardLevel);
        co_await Seconds(CardSeconds);
    }
    DropTheFallen(_recruits);
    // Taking the list out of the member leaves OnEnable nothing to resume, so the multipliers
    // apply once.
    for (Unit* unit : std::exchange(_recruits, {})) Modificators.ModifyUnit(*unit, cardLevel);
}

}  // namespace Brackwater
