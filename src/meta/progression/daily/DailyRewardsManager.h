#pragma once

#include <string>
#include <vector>

#include "engine/host/DateTime.h"
#include "framework/Namespaces.h"
#include "publisher/SceneSingleton.h"

namespace Brackwater::inline DailyRewards {

/// `FREE_RV` is one free use of each of the battle's two rewarded offers. A `CARD_UPGRADE` day grants nothing.
enum class RewardType { COIN, CARD_UPGRADE, FREE_RV, MIX_COIN_FREE_RV };
DESCRIBE_ENUM(RewardType, COIN, CARD_UPGRADE, FREE_RV, MIX_COIN_FREE_RV)

struct DailyRewardData {
    RewardType Type = RewardType::COIN;
    std::string Visual;  // a sprite
    int Quantity = 1;    // shown for every type, and paid as coins by those that have coins

    bool HasCoins() const { return Type == RewardType::COIN || Type == RewardType::MIX_COIN_FREE_RV; }
    bool HasFreeUses() const { return Type == RewardType::FREE_RV || Type == RewardType::MIX_COIN_FREE_RV; }

    DESCRIBE(DailyRewardData, void, FIELDS(Type, Visual, Quantity))
};

/// One reward a day, from a list that starts again after its last. Whether one is due is decided at the launch, and a
/// missed day costs nothing.
class DailyRewardsManager : public Publisher::SceneSingleton<DailyRewardsManager> {
public:
    /// For start-up, once the remote records are there.
    void Initialize();

    /// For start-up, in the first lobby: fills the screen, and opens it if a reward is due.
    void Show();

    /// Grants the reward that is due, if any, and moves on to the next day.
    void CollectReward();

    const std::vector<DailyRewardData>& DailyRewards() const { return _dailyRewards; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }

    /// The day of the list that the next collection pays, from 1.
    int CurrentDayReward() const { return _numberDayConnected % std::max(int(_dailyRewards.size()), 1) + 1; }

    /// Null when none is due.
    const DailyRewardData* CurrentReward() const;

    /// Negative once the moment has passed.
    TimeSpan GetTimeUntilNextReward() const;
    DateTime GetNextRewardDate() const;

    DESCRIBE(DailyRewardsManager, Component, FIELDS(_dayResetHour, _dailyRewards),
             PROPERTIES(IsEnabled, IsRewardAvailable, CurrentDayReward, _numberDayConnected))

private:
    void Load();
    void Save() const;

    int _dayResetHour = 0;
    std::vector<DailyRewardData> _dailyRewards;
    DateTime _nextRewardDate;
    int _numberDayConnected = 0;  // rewards collected so far
    bool _isEnabled = false;
    bool _isRewardAvailable = false;
};

}  // namespace Brackwater::inline DailyRewards
