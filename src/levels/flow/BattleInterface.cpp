/*
 * Clears the battle controls off the screen in one call to each of the systems that own them, and
 * keeps no state of its own.
 */
#include "levels/flow/BattleInterface.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/overlays/health/HealthLevelController.h"

namespace Brackwater::BattleInterface {

void HideOffers() {}

void HideUnusedSystems() {
    The<CardsSystem>().Reset().Hide();
    The<PredictionSystem>().SetEnabled(false);
    The<HealthLevelController>().Hide();
    The<InGameController>().ShowRestartButton(false);
    HideOffers();
}

}  // namespace Brackwater::BattleInterface
