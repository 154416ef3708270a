/*
 * Ties a condition to its unit and releases it again. Activation stores the unit, which the
 * fitting and the particles read, so it has to run before them. Deactivation undoes the effects,
 * shows the parting particles and destroys the object.
 */
#include "battle/units/buffs/UnitCondition.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"

namespace Brackwater {

const BubbleScaleOverride* BubbleScaleOverride::Find(std::span<const BubbleScaleOverride> overrides, UnitKind kind) {
    // Searches from the back. The result points into the caller's entries and lives no longer than
    // they do.
    const auto last = std::ranges::find(overrides.rbegin(), overrides.rend(), kind, &BubbleScaleOverride::unitKind);
    return last == overrides.rend() ? nullptr : &*last;
}

void UnitCondition::Activate(Unit& unit) {
    _unit = &unit;
    if (_isRemovedByDamage) unit.OnDamageTaken.Add(this, &UnitCondition::End);
    ShowParticles(_spawnParticle, NoRotation);
}

void UnitCondition::RemoveEffects(Unit& unit) {
    // Stored here too, since a copied condition gets this call before its first `Activate`.
    _unit = &unit;
    unit.OnDamageTaken.Remove(this);
}

void UnitCondition::Deactivate() {
    // Without a unit there is nothing to undo and no place for particles, so the object is only
    // destroyed.
    if (_unit) {
        RemoveEffects(*_unit);
        ShowParticles(_destroyParticle, GetObject().Rotation());
    }
    GetObject().Destroy();
}

void UnitCondition::FitToUnit(std::span<const BubbleScaleOverride> overrides) const {
    if (const BubbleScaleOverride* fit = BubbleScaleOverride::Find(overrides, _unit->GetUnitKind())) {
        GetObject().SetLocalScale(fit->Scale);
        GetObject().SetLocalPosition(fit->Offset);
    }
}

void UnitCondition::ShowParticles(const ParticleSystem* prefab, Quat rotation) const {
    const Vec3 position = _unit->Position();
    SpawnParticles(prefab, {position.x, _particleHeight, position.z}, ParticleParent(), rotation);
}

}  // namespace Brackwater
