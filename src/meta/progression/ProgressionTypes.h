#pragma once

namespace Brackwater {

/// The dioramas and their leaderboard, the battle pass, missions, daily rewards, the shop and the offers.
void RegisterProgressionTypes();

}  // namespace Brackwater
