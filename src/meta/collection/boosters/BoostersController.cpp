#include "meta/collection/boosters/BoostersController.h"

#include "engine/host/StoredSettings.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/collection/boosters/BoosterOverview.h"
#include "meta/collection/boosters/BoosterPreview.h"
#include "meta/collection/boosters/BoosterRewardView.h"

namespace Brackwater {
namespace {

constexpr auto UnopenedKey = "unopenedBoosters";
constexpr int MostUnopened = 999;  // far above any purchase; a larger stored number is damage

}  // namespace

int BoostersController::UnopenedCount() {
    const int stored = StoredSettings::GetInt(UnopenedKey);
    return stored > 0 && stored <= MostUnopened ? stored : 0;
}

void BoostersController::AddUnopened(int count) {
    StoredSettings::SetInt(UnopenedKey, std::min(UnopenedCount() + count, MostUnopened));
}

BoostersController& BoostersController::ShowBooster(Ref<BaseBooster> booster, BoosterOrigin origin) {
    if (!booster) return *this;
    _boostersQueue.push_back(booster);
    if (origin == BoosterOrigin::Paid) AddUnopened(1);
    return *this;
}

BoostersController& BoostersController::ShowBoosters(const std::vector<Ref<BaseBooster>>& boosters,
                                                     BoosterOrigin origin) {
    for (const Ref<BaseBooster> booster : boosters) ShowBooster(booster, origin);
    return *this;
}

BoostersController& BoostersController::OnShowed(Action callback) {
    _onShowed.Add(std::move(callback));
    return *this;
}

BoostersController& BoostersController::OnHided(Action callback) {
    _onHided.Add(std::move(callback));
    return *this;
}

void BoostersController::ShowUnopened() {
    const int leftOver = UnopenedCount() - int(_boostersQueue.size()) - int(_isCurrentOwed);
    for (const Ref<BaseBooster> booster : Catalogue().GetRandomBoosters(leftOver)) {
        if (booster) _boostersQueue.push_back(booster);
    }
    Show();
}

void BoostersController::Show() {
    if (IsShown()) return;
    if (!_boostersQueue.empty()) {
        The<InGameController>().ShowRestartButton(false);
        ScreenController::Show();
    }
    OpenNext();
}

void BoostersController::Hide() {
    View().Preview().Hide();
    View().RewardView().Hide();
    View().Overview().Hide();
    _boostersQueue.clear();
    _onShowed.Clear();
    if (IsShown()) ScreenController::Hide();
    _onHided.RaiseOnce();
}

void BoostersController::OpenNext() {
    if (_boostersQueue.empty()) return Hide();
    const Ref<BaseBooster> booster = _boostersQueue.front();
    _boostersQueue.pop_front();

    _isCurrentOwed = true;
    _currentRewards = booster->GenerateRewards();
    for (BaseBoosterReward* reward : _currentRewards) {
        if (CardBoosterReward* cards = AsCardReward(reward)) cards->GenerateReward();
    }

    View().Overview().Hide();
    BoosterPreview& preview = View().Preview();
    preview.Show(*booster);
    preview.OnShowed({this, [this] { _onShowed.RaiseOnce(); }}).OnNext({this, &BoostersController::RevealRewards});
}

void BoostersController::RevealRewards() {
    if (!IsShown()) return;
    View().Preview().Hide();
    View().RewardView().Show(_currentRewards);
    View().RewardView().OnNext({this, &BoostersController::ShowOverview});
}

void BoostersController::ShowOverview() {
    const auto countAsOpened = [this] {
        if (std::exchange(_isCurrentOwed, false)) AddUnopened(-1);
    };
    View().RewardView().Hide();
    BoosterOverview& overview = View().Overview();
    overview.Show(_currentRewards);
    overview.OnAllRewardsShowed({this, countAsOpened}).OnNext({this, &BoostersController::OpenNext});
}

}  // namespace Brackwater
