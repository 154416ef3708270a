#pragma once

/// Puts away what the player uses during a battle.
namespace Brackwater::BattleInterface {

/// The extra card and the extra units that a video buys.
void HideOffers();

/// The hand, the aiming, the badges, the restart button and the offers.
void HideUnusedSystems();

}  // namespace Brackwater::BattleInterface
