/*
 * Splits buffing into a fixed part and a varying one. BuffCard judges the drop and walks the
 * targets, and its subclasses say only what one unit receives. The freeze card stands apart from
 * that base because it works on the enemy list.
 */
#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

// Names are enough here, as the fields only hold Refs; the source file that instantiates the
// templates includes the full types.
class UnitDebuff;
class UnitElementalBuff;
class UnitForceFieldBuff;
class UnitWeaponBuff;

/// Gives a buff to each of the player's targets that is no cannon.
class BuffCard : public ScriptedCard {
    DESCRIBE(BuffCard, ScriptedCard)

protected:
    virtual void Buff(Unit& unit) const = 0;

private:
    // Both are final, so a new buff card can change only Buff and cannot drift from the shared
    // choice of targets.
    Verdict Judge(const Drop& drop) const final { return DemandFighter(drop.playerUnits); }
    void Play(const Drop& drop) final;
};

class BuffForceFieldCard : public BuffCard {
    void Buff(Unit& unit) const override;

    Ref<UnitForceFieldBuff> _forceFieldBuffPrefab;

    DESCRIBE(BuffForceFieldCard, BuffCard, FIELDS(_forceFieldBuffPrefab))
};

class ElementCard : public BuffCard {
    void Buff(Unit& unit) const override;

    Ref<UnitElementalBuff> _elementalBuffPrefab;

    DESCRIBE(ElementCard, BuffCard, FIELDS(_elementalBuffPrefab))
};

/// Enchants swords, and passes silently over a unit without one.
class BuffWeaponCard : public BuffCard {
    void Buff(Unit& unit) const override;

    Ref<UnitWeaponBuff> _elementalBuffPrefab;

    DESCRIBE(BuffWeaponCard, BuffCard, FIELDS(_elementalBuffPrefab))
};

class DebuffFreezeCard : public ScriptedCard {
    Verdict Judge(const Drop& drop) const override { return DemandFighter(drop.enemyUnits); }
    void Play(const Drop& drop) override;

    Ref<UnitDebuff> _freezeDebuffPrefab;

    DESCRIBE(DebuffFreezeCard, ScriptedCard, FIELDS(_freezeDebuffPrefab))
};

}  // namespace Brackwater
