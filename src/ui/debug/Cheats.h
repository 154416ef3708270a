#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/Namespaces.h"

namespace Brackwater {
class Game;
}

/// What the cheat panel, the console and the developer's keys do to the game. None of it saves by itself, unless said.
namespace Brackwater::Cheats {

void AddCoins(int amount);
void AddDioramaCoins(int amount);

/// Grants a few copies of some random consumable cards, and lists them, one a line.
std::string GrantRandomCards();

/// Leaves the present level for the next, behind the transition cover, and saves the raised indices. Past the last
/// level it loads a random one. `onLoaded` runs when the cover has begun to lift.
void JumpToNextLevel(Game& game, Action onLoaded);

}  // namespace Brackwater::Cheats
