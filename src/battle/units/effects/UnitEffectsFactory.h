#pragma once

#include <memory>

#include "battle/units/effects/UnitEffectKind.h"

namespace Brackwater {

class IAttacker;
class UnitEffect;
class UnitEffects;

/// Builds unit effects from the effect settings, with their duration and their power multiplied.
namespace UnitEffectsFactory {

/// Null for no kind, for a charm without a sender, and for an attraction whose sender cannot be attacked.
std::shared_ptr<UnitEffect> CreateEffect(UnitEffectKind effectKind, float durationMultiplier, float powerMultiplier,
                                         IAttacker* sender, const UnitEffects& applyTo);

/// Builds the effect and applies it. It is returned even when the unit is immune.
std::shared_ptr<UnitEffect> CreateOrUpdateEffect(UnitEffectKind effectKind, float durationMultiplier, float power,
                                                 UnitEffects& applyTo, IAttacker* sender);

}  // namespace UnitEffectsFactory
}  // namespace Brackwater
