/*
 * Fetches the remote records in groups and starts dependent systems between the groups. The order
 * matters: a system started here has to come after the fetch of the records it reads, or it would
 * start from their defaults.
 */
#include "game/remote/RemoteConfigsLoader.h"

#include "game/catalogue/EntitiesRegistry.h"
#include "levels/screens/offers/BattleOffers.h"
#include "meta/collection/boosters/BoosterTimer.h"
#include "meta/progression/daily/DailyRewardsManager.h"
#include "meta/progression/missions/MissionManager.h"
#include "publisher/Services.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

// Overwrites each given member, from left to right, with the publisher's record of that member's
// own type.
template <class... Record>
void Fetch(Record&... records) {
    ((records = Publisher::Sdk().GetRemoteRecord<Record>()), ...);
}

void ApplyAdFrequency(const AdFrequency& frequency) {
    // Four of the six fields go to the ads service; the starting level and the debriefing switch
    // stay in the record.
    Publisher::Sdk().GetAds().SetInterstitialDisplayConditions({
        .delayBeforeFirst = frequency.DelayInSecondsBeforeFirstInterstitialAd,
        .delayBetween = frequency.DelayInSecondsBetweenInterstitialAd,
        .maxGamesBetween = frequency.MaxGamesBetweenInterstitialAd,
        .delayAfterRewardedVideo = frequency.DelayInSecondsBetweenRewardedVideoAndInterstitial,
    });
}

}  // namespace

void RemoteConfigsLoader::InitializeABTest() {
    Fetch(AdFrequency);
    ApplyAdFrequency(AdFrequency);

    Fetch(ExtraCardBeforeBattle, AddUnitsBeforeBattle);
    auto& extraCard = The<InGameRVCardController>();
    extraCard.IsEnabled = ExtraCardBeforeBattle.EnableExtraCardBeforeBattleForRV;
    extraCard.MinLevelToShow = ExtraCardBeforeBattle.MinLevelForShowExtraCardBeforeBattle;
    auto& extraUnits = The<InGameRVAddUnitController>();
    extraUnits.IsEnabled = AddUnitsBeforeBattle.EnableAddUnitsBeforeBattleForRV;
    extraUnits.MinLevelToShow = AddUnitsBeforeBattle.MinLevelForShowAddUnitsBeforeBattle;

    Fetch(LevelsPresetAB, MissionAndRewardsConfig);
    MissionManager::Instance()->Initialize();
    DailyRewardsManager::Instance()->Initialize();

    Fetch(MergeAB, CollectionAB, CollectionUnlockLevel, ReducedUnitHealth, UpgradePrices, RVCoinsReward,
          DebriefingCoinsReward, GemCurrency, BoosterTimerAB);
    The<LobbyController>().GetBoosterTimer().Show();

    Fetch(BattlePassAB, PlayerUnitsAB, EntitiesRegistryAB);
    // The catalogue builds itself once on becoming the instance, so it is built again now that the
    // record choosing its variant has arrived.
    EntitiesRegistry::Instance()->Reinitialize();

    Fetch(BoostersAB, DioramaAB, OffersAB);
}

const RemoteConfigsLoader& Remote() {
    // The reference is to the live records: a value copied out before `InitializeABTest` stays at
    // its default.
    return *Ref(RemoteConfigsLoader::Instance());
}

}  // namespace Brackwater
