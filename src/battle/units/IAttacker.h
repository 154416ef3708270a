#pragma once

#include "game/catalogue/Owner.h"
#include "game/catalogue/UnitType.h"

namespace Brackwater {

class EntityData;

/// Whatever deals damage or sends effects: units, traps, effect zones, projectiles and effect cards.
class IAttacker {
public:
    virtual UnitType GetUnitType() const = 0;

    /// Null for an attacker that the catalogue does not know.
    virtual EntityData* GetEntityData() const = 0;
    virtual Owner GetOwner() const = 0;

protected:
    virtual ~IAttacker() = default;
};

}  // namespace Brackwater
