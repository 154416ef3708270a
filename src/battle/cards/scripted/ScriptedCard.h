#pragma once

#include "battle/cards/use/Verdict.h"

namespace Brackwater {

/// The base of the cards whose rules are written in code, and whose strength no upgrade changes. A kind judges the drop
/// and then acts on it.
class ScriptedCard : public Card {
public:
    bool Use(Vec3 point, const Targets& playerUnits, const Targets& enemyUnits, bool destroy) final;

    void OnCreate() override;

    DESCRIBE(ScriptedCard, Card)

protected:
    /// Whether the check of `Card::Use` comes first.
    virtual bool RunsBaseCheck() const { return true; }
    virtual Verdict Judge(const Drop&) const { return Verdict::Played; }
    virtual void Play(const Drop& drop) = 0;

    /// For a kind that prints one of its numbers.
    virtual void WriteFace() {}

    // The usual demands. Each refuses with the tip to aim at a unit.

    /// One of the units is no cannon.
    static Verdict DemandFighter(const Targets& units);

    /// The same, and one of them is not charmed.
    static Verdict DemandLoyalFighter(const Targets& units);

    /// Any enemy, or a player's unit that is no cannon.
    static Verdict DemandEitherSide(const Drop& drop);

    /// Eats a card that was aimed at enemy bosses and at no other enemy; otherwise gives `verdict`.
    static Verdict UnlessOnlyBosses(const Drop& drop, Verdict verdict);

    // The units that those demands ask for

    static Targets Fighters(Targets units);
    static Targets LoyalFighters(Targets units);
    static Targets Humans(Targets units);
    static Targets WithoutBosses(Targets units);
};

}  // namespace Brackwater
