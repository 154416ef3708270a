#pragma once

#include "framework/core/Singleton.h"
#include "game/remote/RemoteRecords.h"

namespace Brackwater {

/// Holds the remote records: their defaults at first, the publisher's values after `InitializeABTest`.
class RemoteConfigsLoader : public Singleton<RemoteConfigsLoader> {
public:
    Brackwater::AdFrequency AdFrequency;
    Brackwater::ExtraCardBeforeBattle ExtraCardBeforeBattle;
    Brackwater::AddUnitsBeforeBattle AddUnitsBeforeBattle;
    Brackwater::LevelsPresetAB LevelsPresetAB;
    Brackwater::MissionAndRewardsConfig MissionAndRewardsConfig;
    Brackwater::MergeAB MergeAB;
    Brackwater::CollectionAB CollectionAB;
    Brackwater::CollectionUnlockLevel CollectionUnlockLevel;
    Brackwater::ReducedUnitHealth ReducedUnitHealth;
    Brackwater::UpgradePrices UpgradePrices;
    Brackwater::RVCoinsReward RVCoinsReward;
    Brackwater::DebriefingCoinsReward DebriefingCoinsReward;
    Brackwater::GemCurrency GemCurrency;
    Brackwater::BoosterTimerAb BoosterTimerAB;
    Brackwater::BattlePassAB BattlePassAB;
    Brackwater::PlayerUnitsAB PlayerUnitsAB;
    Brackwater::EntitiesRegistryAB EntitiesRegistryAB;
    Brackwater::BoostersAB BoostersAB;
    Brackwater::DioramaAB DioramaAB;
    Brackwater::OffersAB OffersAB;

    /// Fetches every record, and on the way starts what depends on them. For start-up, once the publisher is ready.
    void InitializeABTest();

    DESCRIBE(RemoteConfigsLoader, Component,
             PROPERTIES(AdFrequency, ExtraCardBeforeBattle, AddUnitsBeforeBattle, LevelsPresetAB,
                        MissionAndRewardsConfig, MergeAB, CollectionAB, CollectionUnlockLevel, ReducedUnitHealth,
                        UpgradePrices, RVCoinsReward, DebriefingCoinsReward, GemCurrency, BoosterTimerAB, BattlePassAB,
                        PlayerUnitsAB, EntitiesRegistryAB, BoostersAB, DioramaAB, OffersAB))
};

/// The remote records, as in `Remote().BoostersAB.useBoostersForUpgrades`.
const RemoteConfigsLoader& Remote();

}  // namespace Brackwater
