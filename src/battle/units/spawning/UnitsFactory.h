#pragma once

#include <optional>

#include "battle/units/Unit.h"
#include "framework/core/Singleton.h"

namespace Brackwater {

class Trap;

/// Where a new unit goes, and how it is shown.
struct UnitPlacement {
    /// What is not given comes from the free cell that the unit takes, or else from the template.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;

    UnitsSquad* squad = nullptr;
    UnitCell* cell = nullptr;  // of that squad, in place of a free one
    bool showBuff = false;
    bool checkEntity = true;  // reward the first sight of this unit
};

/// Makes every unit of a battle. Each level has one, and what it makes are its children and end with it.
class UnitsFactory : public Singleton<UnitsFactory> {
public:
    /// `original` is a template or a live unit; the copy of a leader does not carry its squad. Null when the squad has
    /// no room.
    ///
    ///     factory.CreateUnit(*bear, {.position = point, .squad = squad, .showBuff = true});
    Unit* CreateUnit(const Unit& original, const UnitPlacement& placement = {});

    Trap& CreateTrap(const Trap& prefab, Vec3 position, Quat rotation, bool showSpawnEffect);

    DESCRIBE(UnitsFactory, Component)
};

}  // namespace Brackwater
