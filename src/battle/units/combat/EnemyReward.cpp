#include "battle/units/combat/EnemyReward.h"

#include "battle/units/combat/UnitDeath.h"
#include "framework/core/RookEngine.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"

namespace Brackwater {

void EnemyReward::OnCreate() {
    if (auto* death = GetComponent<UnitDeath>()) death->OnUnitDeath.Add(this, &EnemyReward::GetReward);
}

void EnemyReward::Start() {
    _reward = TruncateToInt(GameSettings::Instance()->upgradeData->IncomeAt(Saved().upgradeIncomeLevel).value);
}

void EnemyReward::GetReward() {
    Saved().coins += _reward;
    Saved().coinsEarned += _reward;
}

}  // namespace Brackwater
