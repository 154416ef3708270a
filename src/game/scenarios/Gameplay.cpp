/*
 * Fills the battle scenario with its systems and empties it again, last added first.
 */
#include "game/scenarios/Gameplay.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "ui/debug/DeveloperTools.h"

namespace Brackwater {

// Each frame they run in the opposite order.
void Gameplay::AddedToEngine() {
    RookScenario::AddedToEngine();
    Add<CardsSystem>();
    Add<PredictionSystem>();
    Add<UnitsSystem>();
    Add<MoneyCheatSystem>();
}

void Gameplay::RemovedFromEngine() {
    // Goes through a reversed copy, because Remove changes the list that is being walked.
    for (const auto& entry : std::vector(Systems().rbegin(), Systems().rend())) Remove(entry.System);
}

}  // namespace Brackwater
