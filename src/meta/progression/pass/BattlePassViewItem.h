#pragma once

#include <span>

#include "engine/ui/UISprite.h"
#include "meta/progression/pass/BattlePassSettings.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// Shows one of a badge's looks; beyond the last, the last.
void ShowBadgeLook(std::span<const Ref<UISprite>> looks, int index);

/// One level of the pass screen: its badge and reward, and the stretch of track that leads up to it.
class BattlePassViewItem : public Component {
public:
    Event<BattlePassViewItem&> OnClaimButtonClick;

    /// `targetExp` is the sum over this level and all before it.
    void Initialize(int itemID, int badgeIndex, int targetExp, const BattlePassLevelStruct& level);

    int ItemID() const { return _itemID; }
    bool IsUnlocked() const { return _isUnlocked; }
    float Height() const { return _container->Height(); }
    void SetHeight(float height) { _container->SetHeight(std::trunc(height)); }

    void SetProgress(float targetProgress, bool immediate);
    void SetUnlockedState(bool isUnlocked);
    void SetBadge(int badgeIndex) { ShowBadgeLook(_sprLevelBadges, badgeIndex); }
    void ShowClaimButton(bool isShown);
    void ShowClaimedCheckmark(bool isShown) { _sprClaimed->GetObject().SetActive(isShown); }

    /// The marker of the player's experience, at that fraction of the track. The first row never has it.
    void ShowCurrentProgress(bool isShown, float targetProgress = 0, int currentExp = 0);

    /// Where the reward's icons start, in UI space.
    Vec3 GetRewardContainerPosition() const;

    DESCRIBE(BattlePassViewItem, Component,
             FIELDS(_rewardOrigin, _container, _containerCoins, _containerGems, _containerDioramaCoins,
                    _containerTickets, _containerCard, _containerBooster, _containerCurrentExp, _btnClaim, _lblLevel,
                    _lblRewardCount, _lblTargetExp, _lblCurrentExp, _sprProgress, _sprClaimed, _sprLocked,
                    _sprClaimable, _sprLevelBadges),
             PROPERTIES(ItemID, IsUnlocked, Height))

private:
    bool ShowReward(BattlePassRewardType type);

    Ref<Object> _rewardOrigin;
    Ref<UIWidget> _container;
    Ref<Object> _containerCoins;
    Ref<Object> _containerGems;
    Ref<Object> _containerDioramaCoins;
    Ref<Object> _containerTickets;
    Ref<Object> _containerCard;
    Ref<Object> _containerBooster;
    Ref<Object> _containerCurrentExp;  // its height 0 is the foot of the track
    Ref<UIButtonTrigger> _btnClaim;
    Ref<UILabel> _lblLevel;
    Ref<UILabel> _lblRewardCount;
    Ref<UILabel> _lblTargetExp;
    Ref<UILabel> _lblCurrentExp;
    Ref<UISprite> _sprProgress;
    Ref<UISprite> _sprClaimed;
    Ref<UISprite> _sprLocked;
    Ref<UISprite> _sprClaimable;
    std::vector<Ref<UISprite>> _sprLevelBadges;
    TweenSlot _tweenProgressFill;
    int _itemID = 0;
    bool _isUnlocked = false;
};

}  // namespace Brackwater
