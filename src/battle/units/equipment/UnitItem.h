#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// All from `Bow` on are ranged weapons, shot or thrown.
enum class UnitItemType { None, Sword, Shield, Helm, Bow, Rifle, Grenade, Spear, Crossbow, Staff, Hatchet };
DESCRIBE_ENUM(UnitItemType, None, Sword, Shield, Helm, Bow, Rifle, Grenade, Spear, Crossbow, Staff, Hatchet)

enum class EquipmentKind { Melee, Ranged, Armor };
DESCRIBE_ENUM(EquipmentKind, Melee, Ranged, Armor)

/// Marks a piece of equipment and says what it is.
class UnitItem : public Component {
public:
    UnitItemType Type() const { return unitItemType; }

    DESCRIBE(UnitItem, Component, FIELDS(unitItemType))

private:
    UnitItemType unitItemType = UnitItemType::None;
};

}  // namespace Brackwater
