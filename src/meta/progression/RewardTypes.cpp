/*
 * Registers only the reward features, without the dioramas, the leaderboard, the shop or the
 * offers.
 */
#include "meta/progression/RewardTypes.h"

#include "meta/progression/daily/DailyRewardsCanvasScreen.h"
#include "meta/progression/daily/FakeRewardManager.h"
#include "meta/progression/missions/MissionCanvasScreen.h"
#include "meta/progression/missions/MissionManager.h"
#include "meta/progression/pass/BattlePassView.h"

namespace Brackwater {

// These four calls also stand in RegisterProgressionTypes, so a type added to one of the groups
// has to be considered in both places.
void RegisterRewardTypes() {
    RegisterTypes<BattlePassSettings, BattlePassView, BattlePassViewItem>();
    RegisterTypes<MissionData, MissionManager, MissionCanvasScreen, MissionSlot>();
    RegisterTypes<DailyRewardsManager, DailyRewardsCanvasScreen, DailyRewardsSlot, DailyRewardsMenuButton>();
    RegisterTypes<FakeRewardManager, EntryScaleOutback>();
}

}  // namespace Brackwater
