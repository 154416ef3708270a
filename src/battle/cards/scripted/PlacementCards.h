/*
 * Declares the cards that put something on the field, and the rules for where they may be dropped.
 * PlacementCard demands empty ground, and its subclasses differ mainly in what they place. Sprung
 * traps lift that demand, and the squad card stays outside the family.
 */
#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

class Trap;
class UnitsSquad;

/// Puts something on empty ground.
class PlacementCard : public ScriptedCard {
public:
    bool GoesOnEmptyGround() const override { return true; }

    DESCRIBE(PlacementCard, ScriptedCard)

protected:
    // Final for the whole family, so Judge alone decides whether the drop is accepted.
    bool RunsBaseCheck() const final { return false; }
    Verdict Judge(const Drop& drop) const override {
        return drop.HitsNothing() ? Verdict::Played : Verdict::NeedsEmptySpace;
    }
};

class WarMachineCard : public PlacementCard {
    void Play(const Drop& drop) final;

    Ref<Unit> _unitPrefab;

    DESCRIBE(WarMachineCard, PlacementCard, FIELDS(_unitPrefab))
};

// Behaves just like its base; the type of its own lets it be described and told apart from a
// cannon.
class BallistaCard : public WarMachineCard {
    DESCRIBE(BallistaCard, WarMachineCard)
};

class CannonCard : public WarMachineCard {
    DESCRIBE(CannonCard, WarMachineCard)
};

/// Sets a trap that waits for the enemy.
class TrapCard : public PlacementCard {
    DESCRIBE(TrapCard, PlacementCard, FIELDS(_trapPrefab))

protected:
    // Returns null when the template is missing, so a caller that uses the trap must check.
    Trap* SetTrap(Vec3 point) const;

private:
    void Play(const Drop& drop) override { SetTrap(drop.point); }

    Ref<Trap> _trapPrefab;
};

class BearTrapCard : public TrapCard {
    DESCRIBE(BearTrapCard, TrapCard)
};

class ExplosiveBarrelCard : public TrapCard {
    DESCRIBE(ExplosiveBarrelCard, TrapCard)
};

/// A trap that may be dropped on units too, and fires at once.
class SprungTrapCard : public TrapCard {
public:
    // This and Judge have to change together: one says that the card does not ask for empty
    // ground, the other accepts a drop on units.
    bool GoesOnEmptyGround() const final { return false; }

private:
    Verdict Judge(const Drop&) const final { return Verdict::Played; }
    void Play(const Drop& drop) final;

    DESCRIBE(SprungTrapCard, TrapCard)
};

class CreeperTrapCard : public SprungTrapCard {
    DESCRIBE(CreeperTrapCard, SprungTrapCard)
};

class TarTrapCard : public SprungTrapCard {
    DESCRIBE(TarTrapCard, SprungTrapCard)
};

/// Raises a full new squad wherever it is dropped.
class SquadCard : public ScriptedCard {
    void WriteFace() override;
    void Play(const Drop& drop) override;

    Ref<UnitsSquad> _unitsSquadPrefab;
    Ref<Unit> _unitPrefab;

    DESCRIBE(SquadCard, ScriptedCard, FIELDS(_unitsSquadPrefab, _unitPrefab))
};

}  // namespace Brackwater
