#pragma once

namespace Brackwater {

/// The battle pass, the missions and the daily rewards.
void RegisterRewardTypes();

}  // namespace Brackwater
