#pragma once

#include <memory>
#include <vector>

#include "battle/units/IUnitComponent.h"
#include "battle/units/effects/UnitEffect.h"
#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Runs the effects that are on a unit, at most one of each kind. It is enabled only while there are any.
class UnitEffects : public Component, public IUnitComponent {
public:
    Unit* GetUnit() const { return _unit; }
    bool HasEffect(UnitEffectKind effectKind) const;
    std::vector<UnitEffectKind> ActiveKinds() const;

    /// All 1 for a unit that can carry no effects.
    static StatFactors FactorsOn(const Unit& unit);

    /// An effect of a kind that is running takes that one's place and its visual, so factors never stack.
    void ApplyEffect(std::shared_ptr<UnitEffect> effect);

    /// For a copy of a unit, which has the factors and the visuals of its effects: they end when the original's do.
    void CopyFrom(const UnitEffects& original);

    void InitializeOn(Unit& unit) override;
    void Update() override;

    DESCRIBE(UnitEffects, Component, FIELDS(_immunityToEffects), PROPERTIES(ActiveKinds))

private:
    bool _immunityToEffects = false;

    Ref<Unit> _unit;
    std::vector<std::shared_ptr<UnitEffect>> _effects;
};

}  // namespace Brackwater
