#pragma once

#include "battle/cards/unified/CardFilter.h"
#include "battle/cards/use/Verdict.h"

namespace Brackwater {

struct CardUpgradeRules;

/// The data-driven card: flags and filters in its template say where it may be dropped, the catalogue's in-battle merge
/// rules may hand a target to another card, and its strength grows with its saved level. This class judges the drop; a
/// kind only acts, in the handlers that it overrides.
class UnifiedCard : public Card {
public:
    bool Use(Vec3 point, const Targets& playerUnits, const Targets& enemyUnits, bool destroy) final;
    void LoadData() final;
    bool GoesOnEmptyGround() const final { return _canUseOnlyInFreeSpace; }

    /// Plays the card, or its template, on these units with no checks. Those that merge are taken out of the list.
    void UseOnUnits(Targets& units, Vec3 point, int level);

    /// Nothing without rules, or for a unit that is dead.
    static void ApplyUpgradeToUnit(const CardUpgradeRules* rules, int level, Unit& unit);
    void ApplyUpgradeToEnemy(int level, Unit& unit) const { ApplyUpgradeToUnit(UpgradeRules(), level, unit); }

    void OnCreate() override;

    DESCRIBE(UnifiedCard, Card,
             FIELDS(_upgradesGraphics, _useOnEnemiesIfPlayersUnitSelected, _canUseOnlyInFreeSpace, _canUseOnBoss,
                    _canUseOnStaticUnits, _canUseOnCannons, _filters),
             PROPERTIES(_useUpgradeRules))

protected:
    virtual void DataLoadedHandler() {}
    virtual void BeforeUseOnUnitsHandler(const Drop&) {}

    /// Once for each side that has targets, the player's first.
    virtual void UseOnUnitsHandler(Vec3 /*point*/, const Targets&) {}
    virtual void AfterUseOnUnitsHandler(const Drop&) {}
    virtual void AfterCardDestroyedHandler(const Drop&) {}

    /// Strengthens a unit by this card's rules and level.
    void Upgrade(Unit& unit) const { ApplyUpgradeToUnit(UpgradeRules(), CurrentLevel(), unit); }

    /// Adds the strength of the unit that it replaces to a new unit.
    static void RestoreValues(Unit& unit, const Unit& source);

private:
    /// Null until the data is loaded.
    const CardUpgradeRules* UpgradeRules() const;
    void ApplyUpgradeToCard(const CardUpgradeRules& rules, int level);
    void SetUpgradeGrapics(int level);

    /// Leaves in `drop` the units that the card acts on, or refuses the card.
    bool CheckConditions(Drop& drop);
    Targets Candidates(const Drop& drop) const;
    Verdict RemoveUnfit(Targets& units) const;
    bool PassFilters(Targets& units);

    void UseOnSide(Vec3 point, Targets& units);
    bool TryMerge(Vec3 point, Unit& unit);

    std::vector<Ref<Object>> _upgradesGraphics;  // one decoration for each level; the last serves all above it
    bool _useOnEnemiesIfPlayersUnitSelected = false;
    bool _canUseOnlyInFreeSpace = false;
    bool _canUseOnBoss = false;
    bool _canUseOnStaticUnits = false;
    bool _canUseOnCannons = false;
    std::vector<CardFilter> _filters;

    bool _useUpgradeRules = false;
};

}  // namespace Brackwater
