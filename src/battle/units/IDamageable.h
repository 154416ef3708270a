#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"
#include "game/catalogue/Owner.h"
#include "game/catalogue/UnitType.h"

namespace Brackwater {

class EntityData;

/// A component that takes damage: units, traps and effect zones.
class IDamageable {
public:
    Event<IDamageable&> OnDeath;

    virtual float MaxHP() const = 0;
    virtual float CurrentHP() const = 0;

    /// `sender` is what struck, or null.
    virtual void TakeDamage(float damage, const Component* sender) = 0;

    /// The body's radius, added to reach in distance tests.
    virtual float AdditionalUnitRadius() const = 0;
    virtual Owner GetOwner() const = 0;
    virtual UnitType GetUnitType() const = 0;
    virtual EntityData* GetEntityData() const = 0;

    /// The component that implements this interface, for its object and its position.
    virtual Component& AsComponent() = 0;

protected:
    virtual ~IDamageable() = default;
};

/// A mark that a template may carry; nothing looks for it.
class Damageable : public Component {
    DESCRIBE(Damageable, Component)
};

}  // namespace Brackwater
