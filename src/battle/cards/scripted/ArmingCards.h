#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

/// Arms the player's own units, one by one.
class ArmingCard : public ScriptedCard {
    DESCRIBE(ArmingCard, ScriptedCard)

protected:
    virtual Targets Eligible(const Targets& units) const { return LoyalFighters(units); }
    virtual void Arm(Unit& unit, Vec3 point) = 0;

    /// Hands the unit on to the template of the card that this weapon and the one it holds make together.
    void Chain(Card* next, Unit& unit, Vec3 point) const;

    static void ResetStats(Unit& unit);
    static void Sharpen(Unit& unit, float damageFactor);

private:
    Verdict Judge(const Drop& drop) const final;
    void Play(const Drop& drop) final;
};

/// Gives a better sword each time. On a bow it makes a spear, and on a rifle a grenade.
class SwordsCard : public ArmingCard {
public:
    float PrimaryDamageFactor() const { return _primaryDamageFactor; }
    float SecondaryDamageFactor() const { return _secondaryDamageFactor; }
    int UseAmount() const { return _useAmount; }

    DESCRIBE(SwordsCard, ArmingCard,
             FIELDS(_spearsCard, _grenadesCard, _primaryDamageFactor, _secondaryDamageFactor, _useAmount))

private:
    void Arm(Unit& unit, Vec3 point) override;
    void AddSwords(Unit& unit) const;

    Ref<Card> _spearsCard;
    Ref<Card> _grenadesCard;
    float _primaryDamageFactor = 2;  // of the first sword
    float _secondaryDamageFactor = 1.5f;
    int _useAmount = 1;  // swords for a unit that has none
};

/// Gives a better helm and shield each time; a unit with a ranged weapon takes only the helm.
class ArmorCard : public ArmingCard {
    void Arm(Unit& unit, Vec3 point) override;

    float _primaryHealthFactor = 2;  // of the first shield
    float _secondaryHealthFactor = 1.5f;
    int _useAmount = 1;  // sets for a unit that wears nothing

    DESCRIBE(ArmorCard, ArmingCard, FIELDS(_primaryHealthFactor, _secondaryHealthFactor, _useAmount))
};

}  // namespace Brackwater
