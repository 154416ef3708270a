/*
 * Names the kinds of unit effect and holds the data by which a weapon asks for one.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace Brackwater {

enum class UnitEffectKind {
    None,
    Burn,
    Freeze,
    Paralysis,
    Attraction,
    Giant,
    Invincibility,
    Thunder,
    Charm,
    DamageMultiplier,
    Water,
    HealthMultiplier,
    ScaleMultiplier,
    InstantPoison,
    UFO,
    Bubble,
};
// Has to match the enum, since visuals are named by the text of their kind, such as "BurnEffect".
DESCRIBE_ENUM(UnitEffectKind, None, Burn, Freeze, Paralysis, Attraction, Giant, Invincibility, Thunder, Charm,
              DamageMultiplier, Water, HealthMultiplier, ScaleMultiplier, InstantPoison, UFO, Bubble)

/// An effect that a melee hit may put on its target.
struct WeaponUnitEffect {
    float probability = 1;
    float effectPowerMultiplier = 1;
    float effectDurationMultiplier = 1;
    // For None the factory returns null, which ApplyEffect ignores.
    UnitEffectKind effect = UnitEffectKind::None;

    DESCRIBE(WeaponUnitEffect, void, FIELDS(probability, effectPowerMultiplier, effectDurationMultiplier, effect))
};

}  // namespace Brackwater
