/*
 * Keeps a unit's lasting effects and drives them each frame until their end time. ApplyEffect adds
 * or replaces, Update uses and removes, and CopyFrom rebuilds the list for a copied unit.
 * InitializeOn must come first: without a unit ApplyEffect does nothing, and the others that act
 * on it need it.
 */
#include "battle/units/effects/UnitEffects.h"

#include <algorithm>

#include "battle/units/Unit.h"
#include "battle/units/effects/UnitEffect.h"
#include "engine/core/Time.h"

namespace Brackwater {

void UnitEffects::InitializeOn(Unit& unit) {
    _unit = &unit;
    SetEnabled(!_effects.empty());
}

bool UnitEffects::HasEffect(UnitEffectKind effectKind) const {
    return std::ranges::find(_effects, effectKind, &UnitEffect::EffectKind) != _effects.end();
}

std::vector<UnitEffectKind> UnitEffects::ActiveKinds() const {
    std::vector<UnitEffectKind> kinds;
    std::ranges::transform(_effects, std::back_inserter(kinds), &UnitEffect::EffectKind);
    return kinds;
}

// Factors of different kinds multiply: a damage of 1.5 from one and 3 from another give 4.5.
StatFactors UnitEffects::FactorsOn(const Unit& unit) {
    StatFactors product;
    if (!unit.Effects()) return product;
    for (const auto& effect : unit.Effects()->_effects) effect->Accumulate(product);
    return product;
}

void UnitEffects::ApplyEffect(std::shared_ptr<UnitEffect> effect) {
    if (!effect || _immunityToEffects || !_unit) return;

    const auto running = std::ranges::find(_effects, effect->EffectKind(), &UnitEffect::EffectKind);
    if (running != _effects.end()) {
        const std::shared_ptr<UnitEffect> old = std::exchange(*running, effect);
        // The old effect is undone before the new one is applied. At a speed of 10, a factor of
        // 0.2 is first taken back from 2 to 10, and then a new 0.5 gives 5.
        old->StopUseOnUnit(*_unit, false);
        effect->SetVisualEffectInstance(old->VisualEffectInstance());
        effect->InitializeOnUnit(*_unit, false);
        return;
    }

    effect->InitializeOnUnit(*_unit, true);
    // What is not kept here is never undone by Update.
    if (effect->Duration() <= 0) return;
    _effects.push_back(std::move(effect));
    SetEnabled(true);
}

void UnitEffects::CopyFrom(const UnitEffects& original) {
    _effects.clear();
    for (const auto& running : original._effects) {
        std::shared_ptr<UnitEffect> effect = running->CopyFor(*_unit);
        if (!effect) continue;

        const Object* originalVisual = running->VisualEffectInstance();
        // Finds the copy's own visual by the name that InitializeOnUnit gave the original's.
        Object* visual = originalVisual ? _unit->GetObject().Find(originalVisual->Name()) : nullptr;
        if (visual) _unit->EquipVisualEffect(*visual);
        effect->SetVisualEffectInstance(visual);
        _effects.push_back(std::move(effect));
    }
    SetEnabled(!_effects.empty());
}

void UnitEffects::Update() {
    // By index and by copy: a burn can kill, and whoever hears the death can apply another effect.
    for (size_t i = _effects.size(); i-- > 0;) {
        const std::shared_ptr<UnitEffect> effect = _effects[i];
        if (effect->EndTime() > Time::Now()) {
            effect->UseOnUnit(*_unit);
        } else {
            // Erased before it is stopped, so whatever the stop sets off no longer finds it
            // running. Going backwards, the erasure shifts only effects that had their turn.
            _effects.erase(_effects.begin() + i);
            effect->StopUseOnUnit(*_unit, true);
        }
    }
    SetEnabled(!_effects.empty());
}

}  // namespace Brackwater
