#pragma once

#include "battle/units/buffs/UnitCondition.h"

namespace Brackwater {

/// A condition that harms its unit.
class UnitDebuff : public UnitCondition {
    DESCRIBE(UnitDebuff, UnitCondition)

protected:
    void End() override;
    Object* ParticleParent() const override { return GetObject().Parent(); }
};

/// Holds its unit still, in whatever pose it had.
class UnitFreezeDebuff : public UnitDebuff {
public:
    void Activate(Unit& unit) override;
    void RemoveEffects(Unit& unit) override;

    DESCRIBE(UnitFreezeDebuff, UnitDebuff, FIELDS(_scaleOverrides))

private:
    std::vector<BubbleScaleOverride> _scaleOverrides;
};

}  // namespace Brackwater
