/*
 * Runs a queue of dealt boosters through preview, reward view and overview, where the OnNext of
 * one page starts the next step and that of the overview returns to OpenNext. An empty queue ends
 * in Hide. A booster is stored as unopened before it is queued and removed when the overview
 * grants its cards; _isCurrentOwed marks the one in between.
 */
#include "meta/collection/boosters/BoostersController.h"

#include "levels/screens/ingame/InGameController.h"
#include "meta/collection/boosters/BoosterOverview.h"
#include "meta/collection/boosters/BoosterPreview.h"
#include "meta/collection/boosters/BoosterRewardView.h"
#include "meta/collection/boosters/UnopenedBoosters.h"

namespace Brackwater {

int BoostersController::UnopenedCount() {
    return UnopenedBoosters::Count();
}

std::vector<DealtBooster> BoostersController::AddUnopened(const std::vector<Ref<BaseBooster>>& boosters) {
    return UnopenedBoosters::Add(boosters);
}

BoostersController& BoostersController::ShowBooster(Ref<BaseBooster> booster) {
    return ShowBoosters(std::vector{booster});
}

BoostersController& BoostersController::ShowBoosters(const std::vector<Ref<BaseBooster>>& boosters) {
    return ShowBoosters(AddUnopened(boosters));
}

BoostersController& BoostersController::ShowBoosters(const std::vector<DealtBooster>& boosters) {
    _boostersQueue.insert(_boostersQueue.end(), boosters.begin(), boosters.end());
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
    std::vector<DealtBooster> unopened = UnopenedBoosters::All();
    // Takes out one match for a booster on its way, so equal deals keep their count: two stored
    // and one queued leave one to add.
    const auto skip = [&](const DealtBooster& onItsWay) {
        if (const auto found = std::ranges::find(unopened, onItsWay); found != unopened.end()) unopened.erase(found);
    };
    std::ranges::for_each(_boostersQueue, skip);
    // The current one has left the queue but is stored until its cards are granted.
    if (_isCurrentOwed) skip(_current);
    ShowBoosters(unopened).Show();
}

void BoostersController::Show() {
    if (IsShown()) return;
    if (!_boostersQueue.empty()) {
        The<InGameController>().ShowRestartButton(false);
        ScreenController::Show();
    }
    // With an empty queue this goes straight to Hide, and the screen is not opened.
    OpenNext();
}

void BoostersController::Hide() {
    View().Preview().Hide();
    View().RewardView().Hide();
    View().Overview().Hide();
    // Forgets the queue alone; the stored boosters stay for ShowUnopened.
    _boostersQueue.clear();
    _onShowed.Clear();
    if (IsShown()) ScreenController::Hide();
    // Comes last, so that boosters queued by a callback are not wiped by the clear above.
    _onHided.RaiseOnce();
}

void BoostersController::OpenNext() {
    if (_boostersQueue.empty()) return Hide();
    _current = std::move(_boostersQueue.front());
    _boostersQueue.pop_front();
    _isCurrentOwed = true;

    View().Overview().Hide();
    BoosterPreview& preview = View().Preview();
    preview.Show(*_current.booster);
    // Set after Show, because popping in can finish a running hide, which clears the page's
    // callbacks.
    preview.OnShowed({this, [this] { _onShowed.RaiseOnce(); }}).OnNext({this, &BoostersController::RevealRewards});
}

void BoostersController::RevealRewards() {
    // A pack that finishes cracking once the screen is closed reveals nothing.
    if (!IsShown()) return;
    View().Preview().Hide();
    View().RewardView().Show(_current.rewards);
    View().RewardView().OnNext({this, &BoostersController::ShowOverview});
}

void BoostersController::ShowOverview() {
    const auto countAsOpened = [this] {
        // Runs just before the grant, in the same callback; the exchange keeps the removal to one
        // time.
        if (std::exchange(_isCurrentOwed, false)) UnopenedBoosters::Remove(_current);
    };
    View().RewardView().Hide();
    BoosterOverview& overview = View().Overview();
    overview.Show(_current.rewards);
    overview.OnAllRewardsShowed({this, countAsOpened}).OnNext({this, &BoostersController::OpenNext});
}

}  // namespace Brackwater
