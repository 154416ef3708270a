#pragma once

namespace Brackwater {

/// The dioramas, their screen, and the leaderboard that it opens.
void RegisterDioramaTypes();

}  // namespace Brackwater
