/*
 * Draws one row of the pass screen from what its owner passes in. Initialize must come first: it
 * puts the row in a locked, unclaimed and empty state and subscribes the claim button, whose click
 * goes out with the row itself as the argument. The setters then change the fill, the lock, the
 * claim parts and the experience marker independently of one another.
 */
#include "meta/progression/pass/BattlePassViewItem.h"

#include "framework/log/A.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

constexpr float FillSeconds = 1;

}  // namespace

// With three looks, index 5 is cut to 2 and shows the last one; an empty list does nothing.
void ShowBadgeLook(std::span<const Ref<UISprite>> looks, int index) {
    const int count = int(looks.size());
    for (int i = 0; i < count; ++i) looks[i]->GetObject().SetActive(i == std::min(index, count - 1));
}

void BattlePassViewItem::Initialize(int itemID, int badgeIndex, int targetExp, const BattlePassLevelStruct& level) {
    _itemID = itemID;
    SetProgress(0, /*immediate=*/true);
    SetUnlockedState(false);
    ShowClaimButton(false);
    ShowClaimedCheckmark(false);
    ShowCurrentProgress(false);
    SetBadge(badgeIndex);
    // A reward that can't be shown ends the set-up here, so such a row gets no texts and its claim
    // button no handler.
    if (!ShowReward(level.RewardType)) {
        return A::Warning("Can't find required reward item, skipping...", "[BattlePassViewItem]");
    }
    _lblTargetExp->SetText(std::to_string(targetExp));
    _lblLevel->SetText(std::to_string(itemID + 1));
    _lblRewardCount->SetText(std::to_string(level.RewardsCount));
    _btnClaim->EventClick.Add(this, [this] { OnClaimButtonClick(*this); });
}

bool BattlePassViewItem::ShowReward(BattlePassRewardType type) {
    using enum BattlePassRewardType;
    const std::pair<BattlePassRewardType, Object*> containers[] = {
        {Coins, _containerCoins},     {Gems, _containerGems}, {DioramaCoins, _containerDioramaCoins},
        {Tickets, _containerTickets}, {Card, _containerCard}, {Booster, _containerBooster},
    };
    bool isFound = false;
    // The loop runs on after a match, since the other containers must be switched off too. A kind
    // whose container is null counts as not found.
    for (const auto& [kind, container] : containers) {
        if (!container) continue;
        container->SetActive(kind == type);
        isFound |= kind == type;
    }
    _lblRewardCount->GetObject().SetActive(type != Card && type != Booster);
    return isFound;
}

void BattlePassViewItem::SetProgress(float targetProgress, bool immediate) {
    // The running fill is ended first, or it would go on writing over the new value.
    _tweenProgressFill.Complete();
    if (immediate) return _sprProgress->SetFillAmount(targetProgress);
    _tweenProgressFill = Tween::Between(this, _sprProgress->FillAmount(), targetProgress, FillSeconds,
                                        [this](float fill) { _sprProgress->SetFillAmount(fill); });
}

void BattlePassViewItem::SetUnlockedState(bool isUnlocked) {
    _isUnlocked = isUnlocked;
    _sprLocked->GetObject().SetActive(!isUnlocked);
}

void BattlePassViewItem::ShowClaimButton(bool isShown) {
    _btnClaim->SetActive(isShown);
    _sprClaimable->GetObject().SetActive(isShown);
}

void BattlePassViewItem::ShowCurrentProgress(bool isShown, float targetProgress, int currentExp) {
    _containerCurrentExp->SetActive(isShown && _itemID != 0);
    if (!_containerCurrentExp->IsActiveSelf()) return;
    _lblCurrentExp->SetText(std::to_string(currentExp));
    Vec3 position = _containerCurrentExp->LocalPosition();
    // At progress 0.25 on a track 200 high, the marker stands at 50.
    position.y = _sprProgress->Height() * targetProgress;
    _containerCurrentExp->SetLocalPosition(position);
}

Vec3 BattlePassViewItem::GetRewardContainerPosition() const {
    return UIPositionOf(*_rewardOrigin);
}

}  // namespace Brackwater
