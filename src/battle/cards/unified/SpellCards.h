#pragma once

#include "battle/cards/unified/UnifiedCard.h"
#include "battle/units/IAttacker.h"

namespace Brackwater {

class BaseProjectile;

struct EffectData {
    UnitEffectKind effectKind = UnitEffectKind::None;
    float durationMultiplier = 999;  // as good as for ever
    float powerMultiplier = 1;

    DESCRIBE(EffectData, void, FIELDS(effectKind, durationMultiplier, powerMultiplier))
};

/// Puts unit effects on its targets.
class EffectCard : public UnifiedCard, public IAttacker {
public:
    UnitType GetUnitType() const override { return UnitType::Default; }
    EntityData* GetEntityData() const override { return entityData; }
    Owner GetOwner() const override { return Owner::Player; }

    DESCRIBE(EffectCard, UnifiedCard, FIELDS(_vfxOnUsePrefab, _vfxOnUseLifetime, _effects), PROPERTIES(_spawnedVFX))

private:
    void UseOnUnitsHandler(Vec3 point, const Targets& units) override;

    Ref<Object> _vfxOnUsePrefab;  // optional; shown at the drop point
    float _vfxOnUseLifetime = 5;
    std::vector<EffectData> _effects;
    Ref<Object> _spawnedVFX;
};

/// Throws projectiles at the drop point, one after another. Its upgrades do not touch them.
class ProjectileCard : public UnifiedCard {
    void AfterUseOnUnitsHandler(const Drop& drop) override;

    Ref<BaseProjectile> _projectilePrefab;
    int _projectilesCount = 1;
    float _delayBetweenLaunches = 0.3f;
    float _baseDamage = 0;
    float _baseRadius = 0;
    float _damageMultiplier = 1;
    float _radiusMultiplier = 1;

    DESCRIBE(ProjectileCard, UnifiedCard,
             FIELDS(_projectilePrefab, _projectilesCount, _delayBetweenLaunches, _baseDamage, _baseRadius,
                    _damageMultiplier, _radiusMultiplier))
};

}  // namespace Brackwater
