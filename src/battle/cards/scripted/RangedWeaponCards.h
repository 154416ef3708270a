#pragma once

#include "battle/cards/scripted/ArmingCards.h"
#include "battle/units/equipment/UnitItem.h"
#include "battle/units/projectiles/ShotSettings.h"

namespace Brackwater {

/// Gives human soldiers a ranged weapon and the hat that goes with it, in place of their sword and shield.
class RangedWeaponCard : public ArmingCard {
    DESCRIBE(RangedWeaponCard, ArmingCard, FIELDS(_weaponPrefab, _helmPrefab, _shot))

protected:
    /// What earlier cards gave the unit is lost, unless it `keepsStats`.
    void Rearm(Unit& unit, float damageFactor, float healthFactor, bool keepsStats = false) const;

    ShotSettings _shot;

private:
    Targets Eligible(const Targets& units) const final { return Humans(units); }

    Ref<UnitItem> _weaponPrefab;
    Ref<UnitItem> _helmPrefab;
};

/// A ranged weapon with a strength of its own.
class ShooterCard : public RangedWeaponCard {
public:
    float HealthFactor() const { return _healthFactor; }
    float DamageFactor() const { return _damageFactor; }

    DESCRIBE(ShooterCard, RangedWeaponCard, FIELDS(_healthFactor, _damageFactor))

private:
    float _healthFactor = 1.5f;
    float _damageFactor = 3;
};

/// On a bow it makes a crossbow, and on a sword a spear.
class BowsCard : public ShooterCard {
    void Arm(Unit& unit, Vec3 point) override;

    Ref<Card> _spearsCard;
    Ref<Card> _crossbowsCard;

    DESCRIBE(BowsCard, ShooterCard, FIELDS(_spearsCard, _crossbowsCard))
};

/// On a sword it makes a grenade.
class RiflesCard : public ShooterCard {
    void Arm(Unit& unit, Vec3 point) override;

    Ref<Card> _grenadesCard;

    DESCRIBE(RiflesCard, ShooterCard, FIELDS(_grenadesCard))
};

/// An archer keeps what the bow gave.
class CrossbowsCard : public ShooterCard {
    void Arm(Unit& unit, Vec3 point) override;

    DESCRIBE(CrossbowsCard, ShooterCard)
};

/// A weapon that is a sword and a ranged weapon in one, and takes its strength from the cards of the two.
class CombinedWeaponCard : public RangedWeaponCard {
    DESCRIBE(CombinedWeaponCard, RangedWeaponCard, FIELDS(_swordsCard))

protected:
    virtual const ShooterCard* RangedHalf() const = 0;

private:
    void Arm(Unit& unit, Vec3 point) final;

    Ref<SwordsCard> _swordsCard;
};

class SpearsCard : public CombinedWeaponCard {
    const ShooterCard* RangedHalf() const override { return _bowsCard; }

    Ref<BowsCard> _bowsCard;

    DESCRIBE(SpearsCard, CombinedWeaponCard, FIELDS(_bowsCard))
};

class GrenadesCard : public CombinedWeaponCard {
public:
    GrenadesCard() { _shot.effectRadius = DefaultBlastRadius; }

    DESCRIBE(GrenadesCard, CombinedWeaponCard, FIELDS(_riflesCard))

private:
    static constexpr float DefaultBlastRadius = 3;

    const ShooterCard* RangedHalf() const override { return _riflesCard; }

    Ref<RiflesCard> _riflesCard;
};

/// Light, and quickly thrown.
class HatchetsCard : public RangedWeaponCard {
    void Arm(Unit& unit, Vec3 point) override;

    float _damageFactor = 1.5f;
    float _attackSpeedFactor = 1.5f;

    DESCRIBE(HatchetsCard, RangedWeaponCard, FIELDS(_damageFactor, _attackSpeedFactor))
};

}  // namespace Brackwater
