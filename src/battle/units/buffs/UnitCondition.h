#pragma once

#include <span>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"
#include "game/catalogue/UnitKind.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class Unit;

/// Fits a bubble, or the like, to one kind of unit.
struct BubbleScaleOverride {
    UnitKind unitKind = UnitKind::Unit;
    Vec3 Offset{0};
    Vec3 Scale{1};

    /// The last entry for that kind, or null.
    static const BubbleScaleOverride* Find(std::span<const BubbleScaleOverride> overrides, UnitKind kind);

    DESCRIBE(BubbleScaleOverride, void, FIELDS(unitKind, Offset, Scale))
};

/// The base of buffs and debuffs: an object with its own look that a card puts below a unit, and that the unit manages.
/// Most end at the first damage that the unit takes.
class UnitCondition : public Component {
public:
    virtual void Activate(Unit& unit);

    /// Undoes what `Activate` did.
    virtual void RemoveEffects(Unit& unit);

    /// Removes the effects and destroys the object. For the unit: others call its `RemoveBuff` or `RemoveDebuff`.
    void Deactivate();

    DESCRIBE(UnitCondition, Component, FIELDS(_spawnParticle, _destroyParticle, _isRemovedByDamage, _particleHeight))

protected:
    /// Has the unit take it off its list and deactivate it.
    virtual void End() = 0;
    virtual Object* ParticleParent() const = 0;

    void FitToUnit(std::span<const BubbleScaleOverride> overrides) const;

    Ref<Unit> _unit;

private:
    void ShowParticles(const ParticleSystem* prefab, Quat rotation) const;

    Ref<ParticleSystem> _spawnParticle;
    Ref<ParticleSystem> _destroyParticle;
    bool _isRemovedByDamage = true;
    float _particleHeight = 1;  // in the world
};

}  // namespace Brackwater
