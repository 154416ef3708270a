/*
 * Gives effects their common life: the end is fixed at construction, InitializeOnUnit puts the
 * visual on and calls Apply, and StopUseOnUnit calls Undo and may remove the visual.
 */
#include "battle/units/effects/UnitEffect.h"

#include "battle/units/Unit.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace Brackwater {
namespace {

constexpr float PopInScale = 0.001f;
constexpr float PopInSeconds = 0.3f;

bool PopsIn(UnitEffectKind kind) {
    using enum UnitEffectKind;
    constexpr std::array Kinds{Invincibility, Thunder, Water, Charm, DamageMultiplier, HealthMultiplier, InstantPoison};
    return std::ranges::count(Kinds, kind) > 0;
}

}  // namespace

// A negative duration becomes 0. The end time is computed from the member, not the parameter, so
// _duration must stay declared before _endTime.
UnitEffect::UnitEffect(UnitEffectKind kind, float duration, const Object* visualPrefab)
    : _kind(kind),
      _duration(std::max(0.0f, duration)),
      _endTime(Time::Now() + _duration),
      _visualPrefab(visualPrefab) {}

void UnitEffect::InitializeOnUnit(Unit& unit, bool instantiateVisualEffect) {
    if (instantiateVisualEffect && _visualPrefab) {
        Object& visual = Instantiate(*_visualPrefab, &unit.GetObject());
        visual.SetName(fmt::format("{}Effect", EnumName(_kind)));  // by which a copy of the unit finds its own
        unit.EquipVisualEffect(visual);
        _visualEffectInstance = &visual;
        if (PopsIn(_kind)) {
            visual.SetLocalScale(PopInScale);
            Tween::Scale(&visual, visual, Vec3(1), PopInSeconds);
        }
    }
    Apply(unit);
}

void UnitEffect::StopUseOnUnit(Unit& unit, bool destroyVisualEffect) {
    Undo(unit);
    // The visual is left on the unit when a new effect of the same kind is about to take it over.
    if (!destroyVisualEffect || !_visualEffectInstance) return;
    unit.UnequipVisualEffect(*_visualEffectInstance);
    _visualEffectInstance->Destroy();
}

}  // namespace Brackwater
