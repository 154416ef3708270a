/*
 * Turns a kind, two multipliers and the settings into a ready effect. CreateEffect builds the
 * kinds that have a class of their own and passes the rest to CreateMultiplier, which differs by
 * kind only in the numbers, the visual and the set of factors. CreateOrUpdateEffect then hands the
 * result to the unit's UnitEffects, which may replace a running effect or refuse the new one.
 */
#include "battle/units/effects/UnitEffectsFactory.h"

#include "battle/units/Unit.h"
#include "battle/units/effects/BasicEffects.h"
#include "battle/units/effects/CharmUnitEffect.h"
#include "battle/units/effects/LiftingEffects.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/effects/UnitEffectsSettings.h"
#include "game/catalogue/EntityData.h"
#include "game/settings/GameSettings.h"

namespace Brackwater::UnitEffectsFactory {
namespace {

using enum UnitEffectKind;

std::shared_ptr<UnitEffect> CreateMultiplier(UnitEffectKind kind, const UnitEffectsSettings& settings,
                                             float durationMultiplier, float power) {
    // Shared by all cases, so the duration multiplier is applied in one place. Factors that a case
    // does not name stay absent, and their statistics untouched.
    const auto make = [&](float duration, const Object* visual, MultiplierUnitEffect::Factors factors) {
        return std::make_shared<MultiplierUnitEffect>(kind, duration * durationMultiplier, visual, factors);
    };
    // The slowing kinds divide by the power, so that more power slows more: 0.2 at power 2 gives
    // 0.1, at power 0.5 it gives 0.4. The lower bound keeps a power of 0 from dividing by zero.
    const float slowingPower = std::max(power, MultiplierUnitEffect::SmallestFactor);
    switch (kind) {
        case Freeze:
            return make(settings.freezeEffectDefaultDuration, settings.freezeEffectVisualPrefab,
                        {.speed = settings.freezeEffectSpeedMultiplier / slowingPower});
        case Paralysis:
            return make(settings.paralysisEffectDefaultDuration, settings.paralysisEffectVisualPrefab,
                        {.speed = settings.paralysisEffectSpeedMultiplier / slowingPower});
        // Power raises only damage and health. At power 2 a scale factor of 1.5 stays 1.5, while a
        // damage factor of 1 becomes 2.
        case Giant:
            return make(settings.giantEffectDefaultDuration, settings.giantEffectVisualPrefab,
                        {.scale = settings.giantEffectScaleFactor,
                         .speed = settings.giantEffectSpeedMultiplier,
                         .attackSpeed = settings.giantEffectAttackSpeedMultiplier,
                         .damage = settings.giantEffectDamageMultiplier * power,
                         .health = settings.giantEffectHealthMultipier * power});
        // All four factors are multiplied by the power, and are present even when they come to 1.
        case Thunder:
            return make(settings.thunderEffectDefaultDuration, settings.thunderEffectVisualPrefab,
                        {.speed = settings.thunderEffectSpeedMultiplier * power,
                         .attackSpeed = settings.thunderEffectAttackSpeedMultiplier * power,
                         .damage = settings.thunderEffectDamageMultiplier * power,
                         .health = settings.thunderEffectHealthMultipier * power});
        // Power works on speed too: at 0.5, a health factor of 3 becomes 1.5 and a speed factor of
        // 1 becomes 0.5, which slows the unit.
        case Water:
            return make(settings.waterEffectDefaultDuration, settings.waterEffectVisualPrefab,
                        {.speed = settings.waterEffectSpeedMultiplier * power,
                         .attackSpeed = settings.waterEffectAttackSpeedMultiplier * power,
                         .damage = settings.waterEffectDamageMultiplier * power,
                         .health = settings.waterEffectHealthMultipier * power});
        case DamageMultiplier:
            return make(settings.damageMultiplierEffectDefaultDuration, settings.damageMultiplierEffectVisualPrefab,
                        {.damage = settings.damageMultiplierEffectDefaultValue * power});
        case HealthMultiplier:
            return make(settings.healthMultiplierEffectDefaultDuration, settings.healthEffectVisualPrefab,
                        {.health = settings.healthMultiplierEffectValue * power});
        // The factor may still change when applied, since the unit limits its size.
        case ScaleMultiplier:
            return make(settings.scaleEffectDefaultDuration, settings.scaleEffectVisualPrefab,
                        {.scale = settings.scaleEffectDefaultValue * power});
        // Reached for None; the other kinds without a case here are dealt with in CreateEffect.
        default: return nullptr;
    }
}

// Filled by position, so the order must follow SaucerFlight's fields. They are all floats, and a
// swap would compile unnoticed.
SaucerFlight SaucerFlightOf(const UnitEffectsSettings& settings) {
    return {settings.ufoStartHeight,     settings.ufoFinishHeight,    settings.ufoMovementDuration,
            settings.ufoUnitScaleFactor, settings.ufoLiftingDuration, settings.ufoLiftingDistance};
}

// Also filled by position, but here the lifting distance comes before the duration, the reverse of
// the saucer.
BubbleFlight BubbleFlightOf(const UnitEffectsSettings& settings, const Unit* unit) {
    const EntityData* entity = unit ? unit->GetEntityData() : nullptr;
    const auto& fits = settings.bubbleEffectOffsetSettings;
    // The first entry with the unit's key wins. Without a unit or entity data the search is
    // skipped.
    const auto found = entity ? std::ranges::find(fits, entity->universalKey, &OffsetAndScaleByKey::key) : fits.end();
    // A key that is not listed gets an offset of 0 and a scale of 1.
    const OffsetAndScaleByKey fit = found != fits.end() ? *found : OffsetAndScaleByKey();
    return {fit.offset, fit.scale, settings.bubbleEffectLiftingDistance, settings.bubbleEffectLiftingDuration};
}

}  // namespace

// The effect's time runs from this call, as its constructor fixes the end, so it should be applied
// at once. The settings are dereferenced unchecked and have to be loaded by then.
std::shared_ptr<UnitEffect> CreateEffect(UnitEffectKind effectKind, float durationMultiplier, float powerMultiplier,
                                         IAttacker* sender, const UnitEffects& applyTo) {
    const UnitEffectsSettings& settings = *GameSettings::Instance()->unitEffectsSettings;
    switch (effectKind) {
        case Burn:
            // Power raises the damage of each tick, not their rate: a share of 0.1 at power 2
            // becomes 0.2. A fresh burn starts with its own timer, so renewing one brings a tick
            // at the next use.
            return std::make_shared<BurnUnitEffect>(
                settings.burnEffectDefaultDuration * durationMultiplier, settings.burnEffectVisualPrefab,
                settings.burnEffectDamageValue * powerMultiplier, settings.burnEffectDamageDelay);
        case Attraction:
            // The cast also gives null for a null sender, so one test covers both cases.
            if (auto* attractTo = dynamic_cast<IDamageable*>(sender)) {
                return std::make_shared<AttractionUnitEffect>(settings.attractionEffectVisualPrefab, *attractTo);
            }
            return nullptr;
        // Power has no meaning here; only the duration is multiplied.
        case Invincibility:
            return std::make_shared<InvincibilityUnitEffect>(
                settings.invincibilityEffectDefaultDuration * durationMultiplier,
                settings.invincibilityEffectVisualPrefab);
        case Charm:
            if (!sender) return nullptr;
            // The sender's side is read now, so the effect does not need the sender afterwards.
            return std::make_shared<CharmUnitEffect>(settings.charmEffectDefaultDuration * durationMultiplier,
                                                     settings.charmEffectVisualPrefab, sender->GetOwner());
        // This kind and the two lifting ones ignore both multipliers.
        case InstantPoison: return std::make_shared<InstantPoisonEffect>(settings.instantPoisonEffectVisualPrefab);
        case UFO: return std::make_shared<UfoEffect>(settings.ufoEffectVisualPrefab, SaucerFlightOf(settings));
        case Bubble:
            // The bubble is fitted to the unit that applyTo belongs to, the only use made of that
            // parameter.
            return std::make_shared<BubbleEffect>(settings.bubbleEffectVisualPrefab,
                                                  BubbleFlightOf(settings, applyTo.GetUnit()));
        default: return CreateMultiplier(effectKind, settings, durationMultiplier, powerMultiplier);
    }
}

std::shared_ptr<UnitEffect> CreateOrUpdateEffect(UnitEffectKind effectKind, float durationMultiplier, float power,
                                                 UnitEffects& applyTo, IAttacker* sender) {
    std::shared_ptr<UnitEffect> effect = CreateEffect(effectKind, durationMultiplier, power, sender, applyTo);
    // Passed as a copy of the pointer, so the caller gets the effect even if it was not kept. A
    // null is ignored there and returned here.
    applyTo.ApplyEffect(effect);
    return effect;
}

}  // namespace Brackwater::UnitEffectsFactory
