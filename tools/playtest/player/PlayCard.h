#pragma once

#include "engine/core/Math.h"
#include "game/catalogue/Owner.h"

namespace Playtest {

class Driver;

/// Drags the hand card at that index until it aims at a point of the ground, and lets go.
void PlayCard(Driver& driver, int index, Engine::Vec3 groundPoint);

/// The same, onto the first unit of a side.
void PlayCardOnSide(Driver& driver, int index, Brackwater::Owner side);

}  // namespace Playtest
