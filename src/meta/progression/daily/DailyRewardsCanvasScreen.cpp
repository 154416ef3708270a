/*
 * Draws the reward calendar and runs the collection of a due reward. The manager holds the day and
 * the due state; Initialize turns them into tiles and views, and Show opens the result. A press on
 * the collect button starts the icon flights, and only when the flight that carries the callback
 * reports back does the manager grant the reward. Until then the collect view stays active and
 * blocks an ordinary Hide.
 */
#include "meta/progression/daily/DailyRewardsCanvasScreen.h"

#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "meta/progression/daily/FakeRewardManager.h"
#include "ui/kit/NumberText.h"

namespace Brackwater::inline DailyRewards {
namespace {

template <class T>
std::string TermAnd(std::string_view term, const T& value) {
    return fmt::format("{} {}", Localization::Translate(term), value);
}

std::string QuantityOf(const DailyRewardData& reward) {
    return fmt::format("×{}", reward.Quantity);
}

}  // namespace

void DailyRewardsSlot::Initialize(const DailyRewardData& data, int day, RewardState state) {
    const bool isCollected = state == RewardState::COLLECTED;
    BackgroundColor->color = isCollected ? BackgroundColorCollected : BackgroundColorLocked;
    RewardImage->SetSpriteName(data.Visual);
    DayText->SetText(TermAnd("dailyRewards_day", day));
    QuantityText->SetText(QuantityOf(data));
    UnlockedImage->GetObject().SetActive(isCollected);
}

void DailyRewardsCanvasScreen::OnCreate() {
    Container->SetActive(false);
    CloseButton->EventClick.Add(this, [this] { Hide(); });
    CollectRewardButton->EventClick.Add(this, &DailyRewardsCanvasScreen::OnRewardButtonClicked);
}

void DailyRewardsCanvasScreen::Initialize() {
    if (!_slots.empty()) return;
    const DailyRewardsManager& manager = *DailyRewardsManager::Instance();
    const DailyRewardData* due = manager.CurrentReward();
    const int today = manager.CurrentDayReward();

    for (const DailyRewardData& reward : manager.DailyRewards()) {
        const int day = int(_slots.size()) + 1;
        // Today's tile is marked collected while its reward is still due, because the tiles are
        // not redrawn after the collection. With 9 rewards collected from a list of 7, today is
        // day 3: days 1 and 2 are marked, and day 3 too if it is due.
        const bool isReached = day < today || (day == today && due);
        _slots.emplace_back(&Instantiate(*RewardSlotPrefab, RewardSlotContainer));
        _slots.back()->Initialize(reward, day, isReached ? RewardState::COLLECTED : RewardState::LOCKED);
    }
    if (due) {
        RewardDayText->SetText(TermAnd("dailyRewards_rewardDay", today));
        RewardIcon->SetSpriteName(due->Visual);
        RewardQuantityText->SetText(QuantityOf(*due));
    }
    ShowCollectView(due != nullptr);
}

void DailyRewardsCanvasScreen::ShowCollectView(bool isRewardDue) {
    CollectRewardView->SetActive(isRewardDue);
    WaitingView->SetActive(!isRewardDue);
    CloseButton->SetActive(!isRewardDue);
}

void DailyRewardsCanvasScreen::Show() {
    // A repeated call must not create a second click blocker.
    if (std::exchange(_isShown, true)) return;
    Container->SetActive(true);
    CollectRewardButton->SetDisabled(false);
    _clickBlocker = &Instantiate(*_clickBlockerPrefab, &GetObject());

    const int todaysIndex = DailyRewardsManager::Instance()->CurrentDayReward() - 1;
    // The row above today's goes to the top. With 3 columns, day 8 has index 7 and lies in row 2,
    // so the list scrolls to row 1. Day 1 gives row -1, which Restrict pulls back.
    ScrollToRow(todaysIndex / std::max(RewardGridLayoutGroup->columns, 1) - 1);
    // Fills in the countdown now instead of leaving old text until the next frame.
    Update();
}

void DailyRewardsCanvasScreen::Hide(bool force) {
    if (!_isShown || (CollectRewardView->IsActiveSelf() && !force)) return;
    _isShown = false;
    Container->SetActive(false);
    if (_clickBlocker) _clickBlocker->Destroy();
}

void DailyRewardsCanvasScreen::ScrollToRow(int row) {
    // The offset below counts from the top, so an earlier scroll has to be undone first.
    ScrollArea->ResetPosition();
    Object& content = ScrollArea->GetObject();
    const Vec3 way = Axis::Up * RewardGridLayoutGroup->cellSize.y * float(row);
    content.SetLocalPosition(ScrollArea->Restrict(content.LocalPosition() + way));
}

void DailyRewardsCanvasScreen::Update() {
    if (!_isShown) return;
    const TimeSpan left = DailyRewardsManager::Instance()->GetTimeUntilNextReward();
    if (left < TimeSpan()) return NextRewardTimeText->SetTerm("dailyRewards_nextLaunch");
    // Whole days are dropped, so 1 day and 3 hours counts down from 3 hours.
    const TimeSpan withinDay = left - TimeSpan::FromDays(left.Days());
    NextRewardTimeText->SetText(TermAnd("dailyRewards_nextRewardTime", CountdownText(withinDay.TotalSeconds())));
}

void DailyRewardsCanvasScreen::OnRewardButtonClicked() {
    // Stops a second press from starting another flight while the first is under way; Show enables
    // the button again.
    CollectRewardButton->SetDisabled(true);
    const DailyRewardData* reward = DailyRewardsManager::Instance()->CurrentReward();
    if (!reward) return;

    FakeRewardManager& flights = *FakeRewardManager::Instance();
    const Action collected(this, &DailyRewardsCanvasScreen::CollectedHandler);
    if (reward->HasCoins()) {
        flights.SpawnCoins({0, 0}, reward->Quantity, collected);
        // Only the coin flight carries the callback, so a mixed reward is collected once.
        if (reward->HasFreeUses()) flights.SpawnFreeRv({});
    } else if (reward->HasFreeUses()) {
        flights.SpawnFreeRv(collected);
    } else {
        // A type with neither coins nor free uses has no flight to wait for, but the day must
        // still advance.
        CollectedHandler();
    }
}

void DailyRewardsCanvasScreen::CollectedHandler() {
    ShowCollectView(false);
    DailyRewardsManager::Instance()->CollectReward();
}

void DailyRewardsMenuButton::Start() {
    GetComponent<UIButtonTrigger>()->EventClick.Add(this, &DailyRewardsMenuButton::OnClick);
    // The manager has to be initialized before this, since its flag starts out false and would
    // hide the button.
    if (!DailyRewardsManager::Instance()->IsEnabled()) GetObject().SetActive(false);
}

}  // namespace Brackwater::inline DailyRewards
