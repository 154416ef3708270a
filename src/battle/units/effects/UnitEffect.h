#pragma once

#include "battle/units/effects/UnitEffectKind.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// Something that a weapon, a card or a zone does to a unit for a while, with a visual that rides on the unit. One
/// without a duration acts once and is not kept.
class UnitEffect {
public:
    UnitEffect(UnitEffectKind kind, float duration, const Object* visualPrefab);
    virtual ~UnitEffect() = default;

    UnitEffectKind EffectKind() const { return _kind; }
    float Duration() const { return _duration; }
    double EndTime() const { return _endTime; }
    const Object* VisualPrefab() const { return _visualPrefab; }
    Object* VisualEffectInstance() const { return _visualEffectInstance; }
    void SetVisualEffectInstance(Object* visual) { _visualEffectInstance = visual; }

    virtual void InitializeOnUnit(Unit& unit, bool instantiateVisualEffect);

    /// Every frame while it lasts.
    virtual void UseOnUnit(Unit& /*unit*/) {}
    void StopUseOnUnit(Unit& unit, bool destroyVisualEffect);

protected:
    virtual void Apply(Unit& /*unit*/) {}
    virtual void Undo(Unit& /*unit*/) {}

private:
    UnitEffectKind _kind;
    float _duration;
    double _endTime;
    Ref<const Object> _visualPrefab;
    Ref<Object> _visualEffectInstance;
};

}  // namespace Brackwater
