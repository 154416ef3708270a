/*
 * Deals a unit's melee damage when its animator reports the hit frame. The target is tested for
 * reach, then struck with damage and the weapon's effects, and after it the foes within the area
 * radius. Bystanders are hit through the unit's `SilentAttack`, while the main target is struck
 * directly.
 */
#include "battle/units/combat/UnitDamage.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/catalogue/EntitiesRegistry.h"

namespace Brackwater {

void UnitDamage::OnCreate() {
    _unit = GetComponent<Unit>();
    if (auto* animator = GetComponentInChildren<UnitAnimator>()) {
        animator->OnAttackPerformed.Add(this, [this] { MakeDamage(); });
    }
}

void UnitDamage::SetDamage(float value) {
    damage = value;
    OnDamageChanged();
}

void UnitDamage::MakeDamage() {
    IDamageable* target = _target;
    // Tested at the hit frame and not at the start of the swing, so a target that has gone or
    // moved out of reach by then takes nothing.
    if (!target || !IsInReach(*target)) return;

    Strike(*target, *_unit);
    if (_meleeAoeRadius > 0) StrikeBystanders(*target);
    if (_vfxOnAttack) ShowAttackEffect();
}

bool UnitDamage::IsInReach(IDamageable& target) const {
    const float range = _unit->IsBowEquipped() ? _unit->BowAttackRange() : _unit->MeleeAttackRange();
    const float distance = Distance(Position(), target.AsComponent().Position());
    // Measures from edge to edge. With radii of 0.5 each and a range of 2, a target 3 away is just
    // in reach: 3 - 0.5 <= 2 + 0.5.
    return distance - target.AdditionalUnitRadius() <= range + _unit->AdditionalUnitRadius();
}

void UnitDamage::Strike(IDamageable& target, const Component& sender) {
    const float multiplier = Catalogue().GetDamageMultiplier(*_unit, target);
    // Immunity stops the weapon's effects as well as the damage.
    if (multiplier == ImmuneMultiplier) return;

    target.TakeDamage(multiplier * damage, &sender);
    auto* targetEffects = _effects.empty() ? nullptr : target.AsComponent().GetComponent<UnitEffects>();
    if (!targetEffects) return;
    for (const WeaponUnitEffect& weapon : _effects) {
        // Each effect has its own roll, so one hit can apply several or none. The damage
        // multiplier scales the power too: 2 with a power multiplier of 1.5 gives 3.
        if (Random::Value() > weapon.probability) continue;
        UnitEffectsFactory::CreateOrUpdateEffect(weapon.effect, weapon.effectDurationMultiplier,
                                                 multiplier * weapon.effectPowerMultiplier, *targetEffects, _unit);
    }
}

void UnitDamage::StrikeBystanders(const IDamageable& target) {
    for (Unit* bystander : Physics::Overlapping<Unit>(Position(), _meleeAoeRadius, _aoeLayerMask)) {
        // The main target has already been struck. The owner test spares the unit's own side, and
        // the unit itself, which stands at the centre of the search.
        if (bystander != &target && bystander->GetOwner() != _unit->GetOwner()) _unit->SilentAttack(*bystander);
    }
}

void UnitDamage::ShowAttackEffect() const {
    const Vec3 position = WithOverrideY(Position(), _overrideVfxY);
    Instantiate(*_vfxOnAttack, position, GetObject().Rotation(), GetObject().Parent()).DestroyAfter(_destroyVfxAfter);
}

}  // namespace Brackwater
