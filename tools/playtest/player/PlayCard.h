#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/catalogue/Owner.h"

namespace Playtest {

class Driver;

/// Whether the finger leaves the screen once the card aims, or stays on it until `Driver::Release`.
enum class Finger { LetsGo, Holds };

/// Drags the hand card at that index until it aims at a point of the ground, and lets go. False when the card left the
/// hand under the finger, as when the last foe of a stage falls meanwhile.
[[nodiscard]] bool PlayCard(Driver& driver, int index, Engine::Vec3 groundPoint, Finger finger = Finger::LetsGo);

/// The same, onto the first unit of a side.
[[nodiscard]] bool PlayCardOnSide(Driver& driver, int index, Brackwater::Owner side, Finger finger = Finger::LetsGo);

/// Drags it with the finger onto the middle of the squad of the unit at the path, as a player aims at a group, and
/// lets go wherever the card then aims.
[[nodiscard]] bool PlayCardOnSquad(Driver& driver, int index, std::string_view unitPath,
                                   Finger finger = Finger::LetsGo);

}  // namespace Playtest
