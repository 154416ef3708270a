#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

// The remote settings and A/B tests, with their defaults. The publisher knows them by the names of their types and
// fields, so none may be renamed. Levels are shown level numbers.
namespace Brackwater {

/// How often interstitials play.
struct AdFrequency {
    int DelayInSecondsBeforeFirstInterstitialAd = 60;
    int DelayInSecondsBetweenInterstitialAd = 60;
    int MaxGamesBetweenInterstitialAd = 3;
    int DelayInSecondsBetweenRewardedVideoAndInterstitial = 30;
    int InterstitialStartsFromLevel = 10;      // the banner starts there too
    bool InterstitialAfterDebriefing = false;  // after its reward is collected, instead of when it opens

    DESCRIBE(AdFrequency, void,
             FIELDS(DelayInSecondsBeforeFirstInterstitialAd, DelayInSecondsBetweenInterstitialAd,
                    MaxGamesBetweenInterstitialAd, DelayInSecondsBetweenRewardedVideoAndInterstitial,
                    InterstitialStartsFromLevel, InterstitialAfterDebriefing))
};

struct ExtraCardBeforeBattle {
    bool EnableExtraCardBeforeBattleForRV = true;
    int MinLevelForShowExtraCardBeforeBattle = 15;

    DESCRIBE(ExtraCardBeforeBattle, void,
             FIELDS(EnableExtraCardBeforeBattleForRV, MinLevelForShowExtraCardBeforeBattle))
};

struct AddUnitsBeforeBattle {
    bool EnableAddUnitsBeforeBattleForRV = true;
    int MinLevelForShowAddUnitsBeforeBattle = 15;

    DESCRIBE(AddUnitsBeforeBattle, void, FIELDS(EnableAddUnitsBeforeBattleForRV, MinLevelForShowAddUnitsBeforeBattle))
};

struct LevelsPresetAB {
    int switchTo = 1;  // an alternative preset; past their end the first, below 0 the scene's own

    DESCRIBE(LevelsPresetAB, void, FIELDS(switchTo))
};

struct MissionAndRewardsConfig {
    bool UseMissions = true;
    bool UseDailyRewards = true;

    DESCRIBE(MissionAndRewardsConfig, void, FIELDS(UseMissions, UseDailyRewards))
};

struct MergeAB {
    bool useMerge = true;

    DESCRIBE(MergeAB, void, FIELDS(useMerge))
};

struct CollectionAB {
    std::string removeCardsFromCollection;
    std::string addToRvOnlyCards;
    std::string removeFromRvOnlyCards;
    bool useSortedCollection = false;
    bool useRandomAndBestDeckButtons = false;
    bool upgradeWithBoosters = false;
    float upgradesCostMultiplier = 1;

    DESCRIBE(CollectionAB, void,
             FIELDS(removeCardsFromCollection, addToRvOnlyCards, removeFromRvOnlyCards, useSortedCollection,
                    useRandomAndBestDeckButtons, upgradeWithBoosters, upgradesCostMultiplier))
};

struct CollectionUnlockLevel {
    int LevelIndex = 21;

    DESCRIBE(CollectionUnlockLevel, void, FIELDS(LevelIndex))
};

/// Enemies divide their health by the factor, up to and including that level.
struct ReducedUnitHealth {
    bool IsEnabled = false;
    int EnabledUntilLevel = 40;
    float HealthFactor = 1.5f;

    DESCRIBE(ReducedUnitHealth, void, FIELDS(IsEnabled, EnabledUntilLevel, HealthFactor))
};

/// Integers joined by "|", which replace the built-in prices.
struct UpgradePrices {
    bool IsEnabled = false;
    std::string IncomePrices = "0|150|250|589|1100|1500|2100|2750|4500|5500";
    std::string PowerPrices =
        "0|0|550|700|770|850|930|1050|1250|1370|1450|1750|2150|2350|2450|3500|4350|5500|6100|6500|7000|7500|7500";
    std::string CardUpgradePrices = "0|1000|1500|2000|2500|3500";
    std::string CardMergePrices = "250|250|250";  // left card, right card, merge

    DESCRIBE(UpgradePrices, void, FIELDS(IsEnabled, IncomePrices, PowerPrices, CardUpgradePrices, CardMergePrices))
};

/// A video for what the player cannot pay grants coins, instead of the item.
struct RVCoinsReward {
    bool IsEnabled = false;
    int RewardValue = 900;

    DESCRIBE(RVCoinsReward, void, FIELDS(IsEnabled, RewardValue))
};

struct DebriefingCoinsReward {
    int RewardValue = 50;

    DESCRIBE(DebriefingCoinsReward, void, FIELDS(RewardValue))
};

struct GemCurrency {
    bool IsEnabled = false;

    DESCRIBE(GemCurrency, void, FIELDS(IsEnabled))
};

/// Minutes until the first three free boosters, and until each later one.
struct BoosterTimerAb {
    bool useBoosterTimer = false;
    int firstDelay = 10;
    int secondDelay = 30;
    int thirdDelay = 180;
    int delay = 300;

    DESCRIBE(BoosterTimerAb, void, FIELDS(useBoosterTimer, firstDelay, secondDelay, thirdDelay, delay))
};

struct BattlePassAB {
    bool IsEnabled = false;

    DESCRIBE(BattlePassAB, void, FIELDS(IsEnabled))
};

struct PlayerUnitsAB {
    float healthMultiplier = 1;
    float attackDamageMultiplier = 1;

    DESCRIBE(PlayerUnitsAB, void, FIELDS(healthMultiplier, attackDamageMultiplier))
};

struct EntitiesRegistryAB {
    int switchToEntitesRegistry = 0;  // which catalogue, and which layout of the collection

    DESCRIBE(EntitiesRegistryAB, void, FIELDS(switchToEntitesRegistry))
};

struct BoostersAB {
    bool useBoostersForUpgrades = false;  // boosters exist, and card upgrades also cost duplicates
    float upgradeCostMultiplier = 1;      // of the duplicates
    int boostersRewardInCollection = 1;
    int giveFreeBoosterEveryLevels = 10;
    int minLevelToGetBooster = 20;

    DESCRIBE(BoostersAB, void,
             FIELDS(useBoostersForUpgrades, upgradeCostMultiplier, boostersRewardInCollection,
                    giveFreeBoosterEveryLevels, minLevelToGetBooster))
};

/// Diorama coins by these rules, instead of a fixed amount for each survivor.
struct DioramaAB {
    bool useNewRewardSystem = false;
    int baseReward = 35;
    int bossReward = 50;
    float minValueOfUnitsAliveToGetReward = 0.3f;  // a share of the player's units
    int rewardForAliveUnits = 25;

    DESCRIBE(DioramaAB, void,
             FIELDS(useNewRewardSystem, baseReward, bossReward, minValueOfUnitsAliveToGetReward, rewardForAliveUnits))
};

struct OffersAB {
    bool useOffers = false;
    bool forceSkipIts = false;  // tickets take the place of videos; with none, the player is sent to the shop
    int secondsToShowNextBanner = 5;

    DESCRIBE(OffersAB, void, FIELDS(useOffers, forceSkipIts, secondsToShowNextBanner))
};

struct UpgradeForBoosterAB {
    bool useUpgradeForBooster = false;
    float priceMultiplier = 1;

    DESCRIBE(UpgradeForBoosterAB, void, FIELDS(useUpgradeForBooster, priceMultiplier))
};

}  // namespace Brackwater
