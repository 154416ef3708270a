/*
 * Listens for the unit's death and then shows the reward as a label, adds it to the saved coins
 * and refreshes the cash display.
 */
#include "battle/units/combat/EnemyReward.h"

#include "battle/units/combat/UnitDeath.h"
#include "framework/core/RookEngine.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {

void EnemyReward::OnCreate() {
    if (auto* death = GetComponent<UnitDeath>()) death->OnUnitDeath.Add(this, &EnemyReward::GetReward);
}

void EnemyReward::Start() {
    // The fraction is dropped, so an income of 7.9 pays 7. This overwrites the reward, so a
    // `SetReward` has to come later to count.
    _reward = TruncateToInt(GameSettings::Instance()->upgradeData->IncomeAt(Saved().upgradeIncomeLevel).value);
}

void EnemyReward::GetReward() {
    The<FlyingLabelsController>().SpawnLabel(_reward, Position(), LabelKind::Dollar,
                                             FlyingLabelsController::ValueMode::Replace);
    // Adds in 64 bits and stops at the limit: 2147483640 coins plus 10 give 2147483647 instead of
    // overflowing.
    Saved().coins = static_cast<int>(std::min<int64_t>(int64_t{Saved().coins} + _reward, INT32_MAX));
    Saved().coinsEarned += _reward;
    The<InGameController>().SetCash(float(Saved().coins));
}

}  // namespace Brackwater
