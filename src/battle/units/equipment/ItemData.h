/*
 * Carries the equipment of one card as plain data, one struct for each way of arming. The type of
 * the struct selects the overload of Unit::EquipItem that applies it, so no separate kind field is
 * needed.
 */
#pragma once

#include "battle/units/equipment/UnitItem.h"
#include "battle/units/projectiles/ShotSettings.h"

namespace Brackwater {

// What an arming card gives a unit at one tier. All but a weapon may be left out.

struct MeleeWeaponData {
    Ref<UnitItem> weaponPrefab;
    Ref<UnitItem> helmPrefab;

    DESCRIBE(MeleeWeaponData, void, FIELDS(weaponPrefab, helmPrefab))
};

struct RangedWeaponData {
    Ref<UnitItem> weaponPrefab;
    Ref<Object> projectilePrefab;
    Ref<UnitItem> helmPrefab;
    Ref<ParticleSystem> hitParticlePrefab;
    float projectileSpeed = ShotSettings::DefaultSpeed;
    float projectileArc = 0;
    float aoeRadius = 0;
    float projectileDestroyDelay = ShotSettings::DefaultDestroyDelay;

    // Gathers the flight and hit values for the unit's launcher. They are passed by position, so
    // this order has to follow the order of the members in ShotSettings.
    ShotSettings Shot() const {
        return {projectilePrefab, hitParticlePrefab, projectileSpeed, projectileArc, aoeRadius, projectileDestroyDelay};
    }

    DESCRIBE(RangedWeaponData, void,
             FIELDS(weaponPrefab, projectilePrefab, helmPrefab, hitParticlePrefab, projectileSpeed, projectileArc,
                    aoeRadius, projectileDestroyDelay))
};

struct ArmorData {
    Ref<UnitItem> shieldPrefab;
    Ref<UnitItem> helmPrefab;
    int armorIndex = 0;

    DESCRIBE(ArmorData, void, FIELDS(shieldPrefab, helmPrefab, armorIndex))
};

}  // namespace Brackwater
