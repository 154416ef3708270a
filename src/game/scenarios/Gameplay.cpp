#include "game/scenarios/Gameplay.h"

namespace Brackwater {

// Each frame they run in the opposite order.
void Gameplay::AddedToEngine() {
    RookScenario::AddedToEngine();
}

void Gameplay::RemovedFromEngine() {
    for (const auto& entry : std::vector(Systems().rbegin(), Systems().rend())) Remove(entry.System);
}

}  // namespace Brackwater
