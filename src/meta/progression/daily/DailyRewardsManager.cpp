/*
 * Keeps the count of collected rewards and the time of the next one, and pays rewards into the
 * save. Initialize must run before Show, as it alone decides whether a reward is due. Collecting
 * clears that state, so one launch pays at most one reward.
 */
#include "meta/progression/daily/DailyRewardsManager.h"

#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/progression/DailyReset.h"
#include "meta/progression/daily/DailyRewardsCanvasScreen.h"

namespace Brackwater::inline DailyRewards {
namespace {

constexpr std::string_view RewardDateKey = "DAILY_REWARD_LAST_REWARD_DATE";  // despite its name, the next one
constexpr std::string_view DayCountKey = "DAILY_REWARD_NUMBER_DAY_CONNECTED";

}  // namespace

void DailyRewardsManager::Initialize() {
    // An empty list counts as disabled, which keeps CurrentReward from indexing into it.
    _isEnabled = Remote().MissionAndRewardsConfig.UseDailyRewards && !_dailyRewards.empty();
    if (!_isEnabled) return;
    Load();
    _isRewardAvailable = Clock::Now() >= _nextRewardDate;
}

void DailyRewardsManager::Load() {
    // The lower bound keeps the day index from going negative, and the upper one leaves room for
    // the increment in CollectReward.
    _numberDayConnected = std::clamp(StoredSettings::GetInt(DayCountKey), 0, std::numeric_limits<int>::max() - 1);
    _nextRewardDate = DailyReset::Load(RewardDateKey, _dayResetHour);
    Save();
}

void DailyRewardsManager::Save() const {
    StoredSettings::SetInt(DayCountKey, _numberDayConnected);
    DailyReset::Save(RewardDateKey, _nextRewardDate);
}

DateTime DailyRewardsManager::GetNextRewardDate() const {
    return DailyReset::NextAfter(Clock::Now(), _dayResetHour);
}

void DailyRewardsManager::Show() {
    DailyRewardsCanvasScreen& screen = *DailyRewardsCanvasScreen::Instance();
    screen.Initialize();
    _isRewardAvailable ? screen.Show() : screen.Hide();
}

const DailyRewardData* DailyRewardsManager::CurrentReward() const {
    return _isRewardAvailable ? &_dailyRewards[CurrentDayReward() - 1] : nullptr;
}

void DailyRewardsManager::CollectReward() {
    // The reward is looked up before the flag and the count change, because both decide the
    // result.
    const DailyRewardData* reward = CurrentReward();
    if (!reward) return;
    _isRewardAvailable = false;
    ++_numberDayConnected;
    // The next date is counted from now and not from the missed one, so after five days away one
    // reward is due, not five.
    _nextRewardDate = GetNextRewardDate();
    Save();

    SaveBox& saved = Saved();
    if (reward->HasCoins()) {
        AddTo(saved.coins, reward->Quantity);
        The<InGameController>().SetCashValue(saved.coins);  // the flight has counted them up already
    }
    if (reward->HasFreeUses()) {
        AddTo(saved.freeRvUnit, 1);
        AddTo(saved.freeRvCard, 1);
    }
    The<SaveSystem>().Save();
}

TimeSpan DailyRewardsManager::GetTimeUntilNextReward() const {
    return _nextRewardDate - Clock::Now();
}

}  // namespace Brackwater::inline DailyRewards
