/*
 * Builds the pass's ladder of rows and draws progress, claims and the level badge on it.
 * Initialize must create the rows first; SetProgress then finds the current level, and the claim
 * methods expect one entry per row. Centering goes through a delayed call, of which only the
 * latest survives. The badge is apart from the screen: it has its own shown flag and fades.
 */
#include "meta/progression/pass/BattlePassView.h"

#include "engine/core/Instantiate.h"

namespace Brackwater {
namespace {

constexpr float LastRowHeightFactor = 2.75f;
constexpr float BounceSize = 0.125f;
constexpr float BounceSeconds = 0.125f;

}  // namespace

void BattlePassView::OnCreate() {
    ScreenView::OnCreate();
    Forward(*btnClose, OnCloseButtonClick);
    btnLevelBadge->EventClick.Add(this, [this] { OnLevelBadgeButtonClick(); });
    SetLevelBadgeButtonState(false);
}

void BattlePassView::Initialize(const BattlePassSettings& settings, bool forceCreate) {
    if (_settings && !forceCreate) return;
    _settings = &settings;
    _currentLevel = 0;
    // A pending centering holds an index into the rows that are about to be destroyed.
    _delayedCentering.Kill();
    for (BattlePassViewItem* item : std::exchange(_items, {})) item->GetObject().Destroy();

    Vec3 position = _itemOrigin->LocalPosition();
    int targetExp = 0;
    for (const BattlePassLevelStruct& level : settings.BattlePassLevels) {
        const int index = int(_items.size());
        BattlePassViewItem& item = Instantiate(*_battlePassItemPrefab, &scrollView->GetObject());
        item.GetObject().SetName(fmt::format("BattlePassItem_Level_{}", index));
        item.GetObject().SetLocalPosition(position);
        // A level's own cost is turned into a running total for its row: costs 0, 10 and 20 become
        // 0, 10 and 30.
        targetExp += level.TargetExp;
        // The row index counts from 0 but badge looks go by levels from 1, hence the added one.
        item.Initialize(index, BadgeLookOf(index + 1), targetExp, level);
        Forward(item.OnClaimButtonClick, OnClaimButtonClick);
        position.y += item.Height();
        _items.emplace_back(&item);
    }
    // Needs at least one level, which the controller checks before it calls. The last row is
    // stretched after `position` has moved on by its usual height, so the summit sits where a next
    // row would have begun.
    _items.back()->SetHeight(_items.back()->Height() * LastRowHeightFactor);
    _summit->SetLocalPosition(position);
}

// Gives look 0 up to the first change, then a new one per interval. With a first change at 5 and
// an interval of 10, levels 6 to 15 give 1 and level 16 gives 2. An interval below 1 counts as 1,
// which avoids dividing by zero.
int BattlePassView::BadgeLookOf(int level) const {
    if (level <= _firstBadgeChangeLevel) return 0;
    return 1 + (level - _firstBadgeChangeLevel - 1) / std::max(_levelBadgeChangeInterval, 1);
}

// The screen

void BattlePassView::Show() {
    AddHandlers();
    containerMain->GetObject().SetActive(true);
}

void BattlePassView::Hide() {
    RemoveHandlers();
    containerMain->GetObject().SetActive(false);
}

// Spends the experience row by row until it runs out. With costs 0, 10 and 20 and 15 experience,
// rows 0 and 1 are full, row 2 is filled to 5/20 = 0.25 and marked as the present one, and the
// current level is 1.
void BattlePassView::SetProgress(int currentExp) {
    int remaining = std::max(currentExp, 0);
    for (int i = 0; i < std::ssize(_items); ++i) {
        const int target = i == 0 ? 0 : _settings->BattlePassLevels[i].TargetExp;
        const bool isReached = remaining >= target;
        const float fill = isReached ? 1 : float(remaining) / float(target);
        remaining -= target;
        // Row 0 is free and is not taken as the last, so with no experience the marker goes to row
        // 1 with an empty bar.
        const bool isLast = i > 0 && remaining <= 0;

        _items[i]->SetProgress(fill, /*immediate=*/true);
        _items[i]->SetUnlockedState(isReached);
        _items[i]->ShowCurrentProgress(isLast, fill, currentExp);
        if (isReached) _currentLevel = i;
        if (isLast) return;
    }
}

void BattlePassView::UpdateClaimButtonsState(Claims claims) {
    for (int i = 0; i < std::ssize(_items); ++i) _items[i]->ShowClaimButton(IsClaimable(claims, i));
}

void BattlePassView::UpdateClaimedCheckmarks(Claims claims) {
    bool isChecked = false;
    for (int i = 0; i < std::ssize(_items); ++i) {
        // 1 checks a row, 0 unchecks it, and another value repeats the row before: 1, 2, 0, 2
        // gives checked, checked, unchecked, unchecked.
        isChecked = claims[i] == 1 || (claims[i] != 0 && isChecked);
        _items[i]->ShowClaimedCheckmark(isChecked);
    }
}

void BattlePassView::CenterOnPointOfInterest(Claims claims, float delay, bool immediate) {
    int first = 0;
    while (first < std::ssize(_items) && !IsClaimable(claims, first)) ++first;
    // Falls back on the current level when no row can be claimed, and also when the first one can.
    const int index = first > 0 && first < std::ssize(_items) ? first : _currentLevel;
    _delayedCentering.Kill();
    _delayedCentering = RookDelayed::Call(this, delay, &BattlePassView::CenterOnItem, index, immediate);
}

void BattlePassView::CenterOnItem(int index, bool immediate) {
    Vec3 target = scrollView->GetObject().LocalPosition();
    target.y = 0;
    if (index > 0) {
        const BattlePassViewItem& item = *_items[index];
        const float lift = item.Height() / (index + 1 == std::ssize(_items) ? 4 : 2);
        // The content moves against the row's position. With the origin at 0, a row at 600 and a
        // height of 200, the target is 100 - 600 = -500. The stretched last row uses a quarter of
        // its height instead of half.
        target.y = lift + _itemOrigin->LocalPosition().y - item.GetObject().LocalPosition().y;
    }
    if (!immediate) return springPanel->SpringTo(target);
    // A spring still running would pull the content away from the position set next.
    springPanel->Stop();
    scrollView->GetObject().SetLocalPosition(scrollView->Restrict(target));
}

// The level badge

void BattlePassView::ShowLevelBadge(bool immediate) {
    // A badge that is already shown is left alone. The flag drops as soon as hiding is requested,
    // so a show during the delay or fade passes here and cancels it.
    if (std::exchange(_isLevelBadgeShown, true)) return;
    StopBadgeFade();
    containerLevelBadge->GetObject().SetActive(true);
    if (!immediate) _tweenLevelBadgeAlpha = FadeIn(*containerLevelBadge);
}

void BattlePassView::HideLevelBadge(bool immediate, float delay) {
    if (!std::exchange(_isLevelBadgeShown, false)) return;
    StopBadgeFade();
    if (immediate) return containerLevelBadge->GetObject().SetActive(false);
    _tweenLevelBadgeAlpha = FadeOut(*containerLevelBadge).SetDelay(delay);
}

void BattlePassView::StopBadgeFade() {
    _tweenLevelBadgeAlpha.Kill();
    // A killed fade leaves the alpha wherever it was, so full opacity is restored by hand.
    containerLevelBadge->SetAlpha(1);
}

void BattlePassView::UpdateLevelBadge(int currentLevel, bool showLevelUpFX) {
    // The level is remembered even when no effect is asked for, so a quiet update is not
    // celebrated by a later call.
    const bool hasChanged = std::exchange(_lastCheckedLevel, currentLevel) != currentLevel;
    if (hasChanged && showLevelUpFX && _levelUpFX) _levelUpFX->Play();
    lblCurrentLevel->SetText(std::to_string(currentLevel));
    ShowBadgeLook(sprLevelBadges, BadgeLookOf(currentLevel));
}

void BattlePassView::PerformLevelBadgeBounce() {
    // Finishes the running bounce first, so that the new one does not start from a half-scaled
    // badge.
    _tweenLevelBadgeScale.Complete();
    _tweenLevelBadgeScale = Tween::PunchScale(this, containerLevelBadge->GetObject(), Vec3(BounceSize), BounceSeconds);
}

}  // namespace Brackwater
