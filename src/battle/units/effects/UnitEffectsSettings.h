/*
 * Holds the numbers and prefabs from which UnitEffectsFactory builds effects. The factory combines
 * them with the multipliers of each call and passes plain values on, so a change here reaches
 * effects built later, not running ones. Durations of the multiplier kinds must stay above 0: an
 * effect without duration is applied but not kept, so its factors would never be divided out
 * again.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Fits the bubble to the units of one universal key.
struct OffsetAndScaleByKey {
    // Compared with the universal key of the unit's entity data; of two entries with the same key
    // the first counts.
    Symbol key;
    Vec3 offset{0};
    Vec3 scale{1};

    DESCRIBE(OffsetAndScaleByKey, void, FIELDS(key, offset, scale))
};

/// The look and the strength of each unit effect at duration and power multipliers of 1. Durations are seconds.
class UnitEffectsSettings : public Asset {
public:
    Ref<Object> burnEffectVisualPrefab;
    float burnEffectDefaultDuration = 3;
    float burnEffectDamageValue = 0.1f;  // share of the maximum health per tick
    // Neither multiplier changes the delay. In 3 s there is room for at most six ticks, at 0, 0.5
    // and so on to 2.5, which take 0.6 of the maximum health.
    float burnEffectDamageDelay = 0.5f;

    Ref<Object> freezeEffectVisualPrefab;
    float freezeEffectDefaultDuration = 3;
    // Divided by the power, unlike most multipliers below: a smaller value is a stronger freeze.
    float freezeEffectSpeedMultiplier = 0.2f;

    Ref<Object> paralysisEffectVisualPrefab;
    float paralysisEffectDefaultDuration = 3;
    // Also divided by the power: 0.5 at power 2 leaves a quarter of the speed.
    float paralysisEffectSpeedMultiplier = 0.5f;

    // Attraction has no duration, as it only sets the target once.
    Ref<Object> attractionEffectVisualPrefab;

    Ref<Object> giantEffectVisualPrefab;
    float giantEffectDefaultDuration = 1;
    // Not affected by power, nor are the two speed multipliers of this effect.
    float giantEffectScaleFactor = 1.5f;
    // A 1 is still handed over as a factor and applied; only the factory can leave a statistic
    // out.
    float giantEffectHealthMultipier = 1;
    float giantEffectDamageMultiplier = 1;
    float giantEffectSpeedMultiplier = 1;
    float giantEffectAttackSpeedMultiplier = 1;

    Ref<Object> invincibilityEffectVisualPrefab;
    float invincibilityEffectDefaultDuration = 1;

    Ref<Object> thunderEffectVisualPrefab;
    float thunderEffectDefaultDuration = 1;
    // At power 2 the four thunder values of 1 all become 2.
    float thunderEffectHealthMultipier = 1;
    float thunderEffectDamageMultiplier = 1;
    float thunderEffectSpeedMultiplier = 1;
    float thunderEffectAttackSpeedMultiplier = 1;

    Ref<Object> waterEffectVisualPrefab;
    float waterEffectDefaultDuration = 1;
    // With power 2 this becomes 6, and so does the damage, while both speeds become 2.
    float waterEffectHealthMultipier = 3;
    float waterEffectDamageMultiplier = 3;
    float waterEffectSpeedMultiplier = 1;
    float waterEffectAttackSpeedMultiplier = 1;

    Ref<Object> charmEffectVisualPrefab;
    // Limits only the visual, since the change of side stays. At 0 the effect would not be kept,
    // and nothing would take the visual off.
    float charmEffectDefaultDuration = 1;

    Ref<Object> damageMultiplierEffectVisualPrefab;
    float damageMultiplierEffectDefaultDuration = 1;
    float damageMultiplierEffectDefaultValue = 1;

    Ref<Object> healthEffectVisualPrefab;
    float healthMultiplierEffectDefaultDuration = 1;
    float healthMultiplierEffectValue = 1;

    Ref<Object> scaleEffectVisualPrefab;
    float scaleEffectDefaultDuration = 1;
    // Multiplied by the power and then raised to 0.01 if it is less.
    float scaleEffectDefaultValue = 1;

    Ref<Object> instantPoisonEffectVisualPrefab;

    Ref<Object> bubbleEffectVisualPrefab;
    float bubbleEffectLiftingDistance = 30;
    // Starts after the bubble has swollen for half a second, so the whole takes 2 s.
    float bubbleEffectLiftingDuration = 1.5f;
    // Needs entries only for units on which the plain bubble, unshifted and at scale 1, does not
    // fit.
    std::vector<OffsetAndScaleByKey> bubbleEffectOffsetSettings;

    Ref<Object> ufoEffectVisualPrefab;
    float ufoStartHeight = 30;
    // The saucer stops here above the unit; from 30 it comes down 23.5 and goes back up the same
    // way.
    float ufoFinishHeight = 6.5f;
    // Used twice, for coming and for leaving.
    float ufoMovementDuration = 0.7f;
    float ufoUnitScaleFactor = 0.25f;
    // Serves the shrinking, the lifting and the saucer's wait alike, so the saucer leaves as the
    // beam ends.
    float ufoLiftingDuration = 0.9f;
    float ufoLiftingDistance = 6;

    DESCRIBE(UnitEffectsSettings, Asset,
             FIELDS(burnEffectVisualPrefab, burnEffectDefaultDuration, burnEffectDamageValue, burnEffectDamageDelay),
             FIELDS(freezeEffectVisualPrefab, freezeEffectDefaultDuration, freezeEffectSpeedMultiplier),
             FIELDS(paralysisEffectVisualPrefab, paralysisEffectDefaultDuration, paralysisEffectSpeedMultiplier),
             FIELDS(attractionEffectVisualPrefab),
             FIELDS(giantEffectVisualPrefab, giantEffectDefaultDuration, giantEffectScaleFactor,
                    giantEffectHealthMultipier, giantEffectDamageMultiplier, giantEffectSpeedMultiplier,
                    giantEffectAttackSpeedMultiplier),
             FIELDS(invincibilityEffectVisualPrefab, invincibilityEffectDefaultDuration),
             FIELDS(thunderEffectVisualPrefab, thunderEffectDefaultDuration, thunderEffectHealthMultipier,
                    thunderEffectDamageMultiplier, thunderEffectSpeedMultiplier, thunderEffectAttackSpeedMultiplier),
             FIELDS(waterEffectVisualPrefab, waterEffectDefaultDuration, waterEffectHealthMultipier,
                    waterEffectDamageMultiplier, waterEffectSpeedMultiplier, waterEffectAttackSpeedMultiplier),
             FIELDS(charmEffectVisualPrefab, charmEffectDefaultDuration),
             FIELDS(damageMultiplierEffectVisualPrefab, damageMultiplierEffectDefaultDuration,
                    damageMultiplierEffectDefaultValue),
             FIELDS(healthEffectVisualPrefab, healthMultiplierEffectDefaultDuration, healthMultiplierEffectValue),
             FIELDS(scaleEffectVisualPrefab, scaleEffectDefaultDuration, scaleEffectDefaultValue),
             FIELDS(instantPoisonEffectVisualPrefab),
             FIELDS(bubbleEffectVisualPrefab, bubbleEffectLiftingDistance, bubbleEffectLiftingDuration,
                    bubbleEffectOffsetSettings),
             FIELDS(ufoEffectVisualPrefab, ufoStartHeight, ufoFinishHeight, ufoMovementDuration, ufoUnitScaleFactor,
                    ufoLiftingDuration, ufoLiftingDistance))
};

}  // namespace Brackwater
