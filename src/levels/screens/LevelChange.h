#pragma once

#include "engine/core/Callback.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Game;

/// The ways from the end of one level to the next, behind the transition cover. `loaded` runs when the new level is
/// there and the cover begins to lift.
namespace LevelChange {

/// The level is won or skipped: raises both level indices, clears what it earned, and saves.
void CountAsPassed();

/// The level of the saved index; past the end of the preset, a random one.
void LoadSaved(Game& game, Action loaded);

/// The same level again.
void Reload(Game& game, Action loaded);

}  // namespace LevelChange

}  // namespace Brackwater
