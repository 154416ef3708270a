/*
 * Puts effects on units, or throws a series of projectiles at a point. Effects go on in the hook
 * for each side, once merged units have left the list. Projectiles start in the hook after it and
 * use only the drop point.
 */
#include "battle/cards/unified/SpellCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/Unit.h"
#include "battle/units/effects/UnitEffectsFactory.h"
#include "battle/units/projectiles/BaseProjectile.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {
namespace {

/// It outlasts its card, so it carries all that it needs.
Routine Bombard(Ref<BaseProjectile> prefab, Vec3 point, int count, float interval, float damage, float radius) {
    // Taken once, so the whole series starts from one place.
    const Vec3 from = Battlefield::ThrowingPoint();
    for (int i = 0; i < count; ++i) {
        Battlefield::Throw(*prefab, from, point, damage, radius);
        // The wait follows the throw: three at 0.3 go out at about 0, 0.3 and 0.6 seconds.
        co_await Seconds(interval);
    }
}

}  // namespace

void EffectCard::UseOnUnitsHandler(Vec3 point, const Targets& units) {
    if (_vfxOnUsePrefab) {
        _spawnedVFX = &Instantiate(*_vfxOnUsePrefab, point, NoRotation, &Battlefield::Level());
        _spawnedVFX->DestroyAfter(_vfxOnUseLifetime);
    }
    for (Unit* unit : units) {
        for (const EffectData& effect : _effects) {
            // A unit without effects skips them all, but still gets the card's upgrade below.
            if (!unit->Effects()) break;
            UnitEffectsFactory::CreateOrUpdateEffect(effect.effectKind, effect.durationMultiplier,
                                                     effect.powerMultiplier, *unit->Effects(), this);
        }
        Upgrade(*unit);
    }
}

void ProjectileCard::AfterUseOnUnitsHandler(const Drop& drop) {
    if (!HasTemplate(*this, _projectilePrefab)) return;
    // Runs on the level, because `Use` may destroy the card right after this hook.
    Routines::Start(&Battlefield::Level(),
                    Bombard(_projectilePrefab, drop.point, _projectilesCount, _delayBetweenLaunches,
                            _baseDamage * _damageMultiplier, _baseRadius * _radiusMultiplier));
}

}  // namespace Brackwater
