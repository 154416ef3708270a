/*
 * Hands the component and data types of the progression features to RegisterTypes, one call for
 * each group of related types.
 */
#include "meta/progression/ProgressionTypes.h"

#include "meta/progression/daily/DailyRewardsCanvasScreen.h"
#include "meta/progression/daily/FakeRewardManager.h"
#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/diorama/DioramaEffects.h"
#include "meta/progression/diorama/DioramaView.h"
#include "meta/progression/leadboard/LeadboardView.h"
#include "meta/progression/missions/MissionCanvasScreen.h"
#include "meta/progression/missions/MissionManager.h"
#include "meta/progression/names/NameGenerator.h"
#include "meta/progression/offers/NavBarOfferContainer.h"
#include "meta/progression/offers/OfferView.h"
#include "meta/progression/pass/BattlePassView.h"
#include "meta/progression/shop/ShopView.h"

namespace Brackwater {

// The calls for the battle pass, the missions, the daily rewards and the reward flights are the
// same as those in RegisterRewardTypes. The two lists are kept separately, so a type added to one
// of these groups here does not reach the other function, and the reverse holds too.
void RegisterProgressionTypes() {
    RegisterTypes<DioramaBootstrapper, DioramaContainer, Diorama, DioramaBuilding>();
    RegisterTypes<DioramaBuildProgressFX, DioramaBuildFinishedFX>();
    RegisterTypes<DioramaView, DioramaProgressBar, DioramaCostLabel>();
    RegisterTypes<LeadboardView, LeadboardList, LeadboardRow, NameData>();
    RegisterTypes<BattlePassSettings, BattlePassView, BattlePassViewItem>();
    RegisterTypes<MissionData, MissionManager, MissionCanvasScreen, MissionSlot>();
    RegisterTypes<DailyRewardsManager, DailyRewardsCanvasScreen, DailyRewardsSlot, DailyRewardsMenuButton>();
    RegisterTypes<FakeRewardManager, EntryScaleOutback>();
    RegisterTypes<ShopView, ShopButton, ShopGemCurrencySwitcher>();
    RegisterTypes<OfferPack, OfferView, OfferContainer, NavBarOfferContainer>();
}

}  // namespace Brackwater
