#pragma once

#include <vector>

#include "battle/units/effects/UnitEffect.h"
#include "game/catalogue/Owner.h"

namespace Brackwater {

/// Whose squads a charmed unit may join. Stationary units and cannons do not march.
enum class CharmHosts { Any, Marching };

/// Takes the living among these units over to another side for good, each into the squad of a random unit there, and
/// then has both armies choose their targets again. With no squad on that side they stand alone.
void CharmUnits(const std::vector<Unit*>& units, Owner newOwner, CharmHosts hosts = CharmHosts::Any);

/// Charms the unit for the sender's side. Only its visual ends with it.
class CharmUnitEffect : public UnitEffect {
public:
    CharmUnitEffect(float duration, const Object* visualPrefab, Owner senderOwner)
        : UnitEffect(UnitEffectKind::Charm, duration, visualPrefab), _senderOwner(senderOwner) {}

    std::shared_ptr<UnitEffect> CopyFor(Unit&) const override { return std::make_shared<CharmUnitEffect>(*this); }

private:
    void Apply(Unit& unit) override { CharmUnits({&unit}, _senderOwner); }

    Owner _senderOwner;
};

}  // namespace Brackwater
