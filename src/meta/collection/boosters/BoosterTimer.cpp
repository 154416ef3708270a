/*
 * Counts down to a free booster and hands one to BoostersController when it is claimed. The due
 * date and the index of the wait are kept in StoredSettings, so LoadData resumes the countdown of
 * an earlier session. UpdateReadiness turns the date into _rewardIsReady, which pauses Update,
 * lets ClaimHandler through and picks the container to show.
 */
#include "meta/collection/boosters/BoosterTimer.h"

#include "engine/core/Time.h"
#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/boosters/BoostersController.h"
#include "ui/kit/widgets/UITweens.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr auto IndexKey = "boosterTimerRewardIndex";
constexpr auto DateKey = "boosterTimer";
constexpr float PopInScale = 0.01f;
constexpr float TickDegrees = -90;
constexpr float TickSeconds = 0.5f;

// Indexes 0 to 2 have waits of their own; from 3 on the same delay repeats.
int WaitMinutes(int rewardIndex) {
    const BoosterTimerAb& waits = Remote().BoosterTimerAB;
    switch (rewardIndex) {
        case 0: return waits.firstDelay;
        case 1: return waits.secondDelay;
        case 2: return waits.thirdDelay;
        default: return waits.delay;
    }
}

}  // namespace

BoosterTimer& BoosterTimer::Show() {
    const bool isCollectionOpen = Saved().displayLevelIndex >= Remote().CollectionUnlockLevel.LevelIndex;
    if (!Remote().BoosterTimerAB.useBoosterTimer || !isCollectionOpen) return *this;
    _button->EventClick.Add(this, &BoosterTimer::ClaimHandler);
    LoadData();
    UpdateReadiness();
    GetObject().SetActive(true);
    _tweenScale = DoScale(*_container, Vec3(PopInScale), Vec3(1), _animationDuration).SetEase(Ease::OutBack);
    return *this;
}

BoosterTimer& BoosterTimer::Hide() {
    _button->EventClick.Remove(this);
    _tweenScale = DoScale(*_container, Vec3(1), _animationDuration);
    _tweenScale.OnComplete({this, [this] { GetObject().SetActive(false); }});
    return *this;
}

// Smaller units are cut off, so 1 hour and 59 minutes gives "1h". A date already passed ends at
// "0s".
std::string BoosterTimer::RemainingText(TimeSpan remaining) {
    if (remaining.Days() > 0) return fmt::format("{}d", remaining.Days());
    if (remaining.Hours() > 0) return fmt::format("{}h", remaining.Hours());
    if (remaining.Minutes() > 0) return fmt::format("{}m", remaining.Minutes());
    return fmt::format("{}s", std::max(remaining.Seconds(), 0));
}

void BoosterTimer::Update() {
    if (_rewardIsReady || Time::Now() <= _nextUpdateTime) return;
    _nextUpdateTime = Time::Now() + _timerUpdateDelay;

    Object& hand = _pointer->GetObject();
    // A quarter turn from where the hand is now. With the default delay of one second the
    // half-second tween is over before the next tick, so four ticks make a full circle.
    const Quat turned = hand.LocalRotation() * AngleAxis(TickDegrees, Axis::Forward);
    Tween::LocalRotate(this, hand, turned, TickSeconds).SetEase(Ease::OutBack);
    _timerText->SetText(RemainingText(_nextBoosterTime - Clock::Now()));
    UpdateReadiness();
}

void BoosterTimer::LoadData() {
    _rewardIndex = StoredSettings::GetInt(IndexKey, -1);
    if (const auto date = Clock::ParseBinaryText(StoredSettings::GetString(DateKey))) {
        _nextBoosterTime = *date;
    } else {
        // With nothing stored the index goes from -1 to 0, and the first delay starts.
        GenerateNextDate();
    }
}

void BoosterTimer::GenerateNextDate() {
    // Stops at the largest int, as one more would overflow.
    if (_rewardIndex < std::numeric_limits<int>::max()) ++_rewardIndex;
    // Counted from now, not from the old date, so time left unclaimed does not shorten the next
    // wait.
    _nextBoosterTime = Clock::Now() + TimeSpan::FromMinutes(WaitMinutes(_rewardIndex));
    StoredSettings::SetInt(IndexKey, _rewardIndex);
    StoredSettings::SetString(DateKey, Clock::ToBinaryText(_nextBoosterTime));
}

void BoosterTimer::UpdateReadiness() {
    _rewardIsReady = _nextBoosterTime <= Clock::Now();
    _readyItemsContainer->SetActive(_rewardIsReady);
    _notReadyItemsContainer->SetActive(!_rewardIsReady);
}

void BoosterTimer::ClaimHandler() {
    if (!_rewardIsReady) return;
    The<NavBarController>().Hide();
    // The next date is stored before the pack opens, so a restart does not offer this claim again.
    // _rewardIsReady stays true until UpdateReadiness runs, and the untouchable button holds off a
    // second tap meanwhile.
    GenerateNextDate();
    _button->SetTouchable(false);

    const auto comeBack = [this] {
        UpdateReadiness();
        _button->SetTouchable(true);
        The<NavBarController>().Show();
    };
    // The callbacks go in before Show, which runs the hide ones at once if nothing is queued.
    The<BoostersController>()
        .ShowBooster(Catalogue().GetRandomBooster())
        .OnShowed({this, &BoosterTimer::UpdateReadiness})
        .OnHided({this, comeBack})
        .Show();
}

}  // namespace Brackwater
