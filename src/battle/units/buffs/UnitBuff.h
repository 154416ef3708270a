#pragma once

#include <optional>

#include "battle/units/buffs/UnitCondition.h"

namespace Engine {
class Material;
}

namespace Brackwater {

enum class ElementType { Fire, Water, Thunder };
DESCRIBE_ENUM(ElementType, Fire, Water, Thunder)

/// A condition that helps its unit.
class UnitBuff : public UnitCondition {
public:
    void Activate(Unit& unit) override;

    DESCRIBE(UnitBuff, UnitCondition, FIELDS(_isShowingBuffEffect))

protected:
    void End() override;
    Object* ParticleParent() const override;

private:
    bool _isShowingBuffEffect = true;
};

/// Multiplies health, damage and speed, and recolours the unit. The unit's resets keep these factors.
class UnitElementalBuff : public UnitBuff {
public:
    ElementType Type() const { return _type; }
    Material* GetMaterial() const { return _material; }
    float HealthFactor() const { return _healthFactor; }
    float DamageFactor() const { return _damageFactor; }
    float SpeedFactor() const { return _speedFactor; }

    void Activate(Unit& unit) override;
    void RemoveEffects(Unit& unit) override;

    DESCRIBE(UnitElementalBuff, UnitBuff,
             FIELDS(_material, _enemyMaterial, _type, _healthFactor, _damageFactor, _speedFactor))

private:
    Ref<Material> _material;
    Ref<Material> _enemyMaterial;
    ElementType _type = ElementType::Fire;
    float _healthFactor = 1;
    float _damageFactor = 1;
    float _speedFactor = 1;
};

/// A bubble that makes its unit invincible while the hand is played, and for the first seconds of the fight.
class UnitForceFieldBuff : public UnitBuff {
public:
    /// Starts the countdown. The start of the fight calls it.
    void EnableEffect();

    void Activate(Unit& unit) override;
    void RemoveEffects(Unit& unit) override;
    void Update() override;

    DESCRIBE(UnitForceFieldBuff, UnitBuff, FIELDS(_effectDuration, _scaleOverrides))

private:
    float _effectDuration = 10;
    std::vector<BubbleScaleOverride> _scaleOverrides;
    std::optional<double> _effectEndTimestamp;
};

/// Multiplies the damage of a unit's sword, and ends with that sword.
class UnitWeaponBuff : public UnitBuff {
public:
    ElementType Type() const { return _type; }
    float DamageFactor() const { return _damageFactor; }

    void Activate(Unit& unit) override;
    void RemoveEffects(Unit& unit) override;

    DESCRIBE(UnitWeaponBuff, UnitBuff, FIELDS(_type, _damageFactor))

private:
    ElementType _type = ElementType::Fire;
    float _damageFactor = 1;
};

}  // namespace Brackwater
