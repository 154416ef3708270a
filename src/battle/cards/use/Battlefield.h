#pragma once

#include "battle/cards/Card.h"

namespace Brackwater {

class BaseProjectile;
class Trap;
class UnitsFactory;

/// The changes to the field that several kinds of card make alike. A unit without a squad is no obstacle to any of
/// them: what is made from it has no squad either.
namespace Battlefield {

UnitsFactory& Factory();

/// The parent and the owner of all that outlives its card, and ends with the level.
Object& Level();

/// A card can be dropped among the props beside the field, where no enemy could reach what it leaves.
Vec3 NearestOnField(Vec3 point);

// These stand at the nearest point of the field. The unit has no squad.
Unit& PlaceUnit(const Unit& prefab, Vec3 point);
Trap& PlaceTrap(const Trap& prefab, Vec3 point);

/// Sets `count` new units beside `unit`, in its squad: from `prefab`, or without one as copies of the unit.
void Reinforce(Unit& unit, int count, const Unit* prefab = nullptr);

/// Removes the first of the units, so that one in `divisor` is left, and at least one. A divisor of 0 removes none.
void Divide(const Targets& units, float divisor);

/// A new unit in the pose of `old`. `joinsSquad` gives it a free cell there; it is null when the squad has no room.
Unit* CreateInPoseOf(const Unit& old, const Unit& original, bool joinsSquad);

/// Gives the cell and the lead of `old` to `heir`, which has no squad yet, and removes `old` without a death effect.
void Succeed(Unit& old, Unit& heir);

/// A point laid out for the first stage, carried on as far as the camera has moved since, so that it keeps its place
/// in the view.
Vec3 InCurrentStage(Vec3 firstStagePoint);

/// The point below the camera from which the player's fireballs come.
Vec3 ThrowingPoint();
void Throw(const BaseProjectile& prefab, Vec3 from, Vec3 to, float damage, float radius);

}  // namespace Battlefield
}  // namespace Brackwater
