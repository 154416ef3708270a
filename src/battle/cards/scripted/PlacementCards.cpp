/*
 * Puts machines, traps and squads on the field at the drop point. Each Play checks its templates
 * before it creates anything, so a card without one leaves the field as it was. SetTrap is shared:
 * a plain trap is only set, while a sprung one is activated straight after.
 */
#include "battle/cards/scripted/PlacementCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/hazards/Trap.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {

void WarMachineCard::Play(const Drop& drop) {
    if (HasTemplate(*this, _unitPrefab)) Battlefield::PlaceUnit(*_unitPrefab, drop.point);
}

Trap* TrapCard::SetTrap(Vec3 point) const {
    if (!HasTemplate(*this, _trapPrefab)) return nullptr;
    return &Battlefield::PlaceTrap(*_trapPrefab, point);
}

void SprungTrapCard::Play(const Drop& drop) {
    if (Trap* trap = SetTrap(drop.point)) trap->Activate();
}

void SquadCard::WriteFace() {
    if (_unitsSquadPrefab) SetSizeText(std::to_string(_unitsSquadPrefab->MaxSize()));
}

void SquadCard::Play(const Drop& drop) {
    if (!HasTemplate(*this, _unitsSquadPrefab) || !HasTemplate(*this, _unitPrefab)) return;
    // A drop outside the field is moved to the nearest place on it.
    const Vec3 place = Battlefield::NearestOnField(drop.point);
    UnitsSquad& squad = Instantiate(*_unitsSquadPrefab, place, NoRotation, &Battlefield::Level());
    for (int i = 0; i < squad.MaxSize(); ++i) {
        // The first unit that cannot be created ends the filling; the squad keeps those already in
        // it.
        if (!Battlefield::Factory().CreateUnit(*_unitPrefab, {.squad = &squad})) return;
    }
}

}  // namespace Brackwater
