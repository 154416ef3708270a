#pragma once

#include <string_view>

namespace Playtest {

class Driver;

/// What the automatic player does on the screens round a battle. Each step says whether it touched anything.
namespace Menus {

/// Taps the target if a touch would reach it.
bool TryTap(Driver& driver, std::string_view target);

/// Goes on from a screen that waits for one tap, by the way that needs no video.
bool DismissPopup(Driver& driver);

/// Takes the first card that the bonus-card picker offers for nothing.
bool PickBonusCard(Driver& driver);

/// Leaves another tab for the lobby, once the diorama has had its coins and the deck its cards.
bool ReturnToLobby(Driver& driver);

/// Does the next thing that is worth doing in the lobby before the fight button.
bool PrepareForBattle(Driver& driver);

}  // namespace Menus
}  // namespace Playtest
