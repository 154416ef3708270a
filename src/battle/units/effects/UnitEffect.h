#pragma once

#include <memory>

#include "battle/units/effects/UnitEffectKind.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// What a unit's running effects multiply its statistics by, and will divide them by when they end.
struct StatFactors {
    float speed = 1;
    float attackSpeed = 1;
    float damage = 1;
    float health = 1;
};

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

    /// Multiplies `product` by this effect's factors.
    virtual void Accumulate(StatFactors& /*product*/) const {}

    /// The same effect, with the same end, for a copy of its unit, whose statistics already hold the factors. Null for
    /// a kind that never lasts.
    virtual std::shared_ptr<UnitEffect> CopyFor(Unit& /*copy*/) const { return nullptr; }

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
