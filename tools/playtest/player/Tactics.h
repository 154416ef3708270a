#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace Playtest {

/// A card of the hand, and where to drop it.
struct CardMove {
    int index = 0;
    Engine::Vec3 point{0};
};

/// Ways to play the present hand, the best first. Soldiers are raised before they are armed, and armed before they are
/// multiplied; a card goes where it covers the most strength of the side that it is meant for.
std::vector<CardMove> SensibleMoves();

/// Every card of the hand on some units of either side, in a random order.
std::vector<CardMove> CarelessMoves(Engine::RandomStream& random);

}  // namespace Playtest
