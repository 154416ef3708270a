#pragma once

#include "battle/units/effects/UnitEffect.h"
#include "game/catalogue/Owner.h"

namespace Brackwater {

/// Whose squads a charmed unit may join. Stationary units and cannons do not march.
enum class CharmHosts { Any, Marching };

/// Takes a living unit over to another side for good, into the squad of a random unit there. With no squad on that side
/// it stands alone.
void CharmUnit(Unit& unit, Owner newOwner, CharmHosts hosts = CharmHosts::Any);

/// Charms the unit for the sender's side. Only its visual ends with it.
class CharmUnitEffect : public UnitEffect {
public:
    CharmUnitEffect(float duration, const Object* visualPrefab, Owner senderOwner)
        : UnitEffect(UnitEffectKind::Charm, duration, visualPrefab), _senderOwner(senderOwner) {}

private:
    void Apply(Unit& unit) override { CharmUnit(unit, _senderOwner); }

    Owner _senderOwner;
};

}  // namespace Brackwater
