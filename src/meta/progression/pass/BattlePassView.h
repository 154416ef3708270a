#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/layout/UIScrollView.h"
#include "framework/delayed/RookDelayed.h"
#include "meta/progression/pass/BattlePassViewItem.h"
#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

/// The pass screen, a list of levels that grows upwards, and the level badge that opens it. The view itself stays on,
/// since the badge shows over the lobby and the battle.
class BattlePassView : public ScreenView {
public:
    /// One entry a level; 0 is unclaimed.
    using Claims = std::span<const int>;

    Event<BattlePassViewItem&> OnClaimButtonClick;
    Event<> OnLevelBadgeButtonClick;
    Event<> OnCloseButtonClick;

    Ref<UIWidget> containerMain;
    Ref<UIWidget> containerLevelBadge;
    Ref<UIButtonTrigger> btnLevelBadge;
    Ref<UIButtonTrigger> btnClose;
    Ref<UILabel> lblCurrentLevel;
    std::vector<Ref<UISprite>> sprLevelBadges;
    Ref<UIScrollView> scrollView;
    Ref<UISpringPanel> springPanel;

    /// Builds the rows, of which there must be at least one.
    void Initialize(const BattlePassSettings& settings, bool forceCreate = false);

    void Show() override;
    void Hide() override;

    void SetProgress(int currentExp);
    void UpdateClaimButtonsState(Claims claims);
    void UpdateClaimedCheckmarks(Claims claims);

    /// That is the first reward that can be claimed, or else the highest level reached.
    void CenterOnPointOfInterest(Claims claims, float delay, bool immediate = false);
    void CenterOnItem(int index, bool immediate);

    void ShowLevelBadge(bool immediate);
    void HideLevelBadge(bool immediate, float delay);
    void UpdateLevelBadge(int currentLevel, bool showLevelUpFX);
    void PerformLevelBadgeBounce();
    void SetLevelBadgeButtonState(bool isTouchable) { btnLevelBadge->SetTouchable(isTouchable); }

    void OnCreate() override;

    DESCRIBE(BattlePassView, ScreenView,
             FIELDS(_battlePassItemPrefab, _itemOrigin, _levelUpFX, _summit, containerMain, containerLevelBadge,
                    btnLevelBadge, btnClose, lblCurrentLevel, sprLevelBadges, scrollView, springPanel,
                    _firstBadgeChangeLevel, _levelBadgeChangeInterval),
             PROPERTIES(_items, _currentLevel, _lastCheckedLevel, _isLevelBadgeShown))

private:
    int BadgeLookOf(int level) const;
    bool IsClaimable(Claims claims, int index) const { return claims[index] == 0 && _items[index]->IsUnlocked(); }
    void StopBadgeFade();

    Ref<BattlePassViewItem> _battlePassItemPrefab;
    Ref<Object> _itemOrigin;
    Ref<ParticleSystem> _levelUpFX;  // optional
    Ref<Object> _summit;             // the ornament above the last level
    int _firstBadgeChangeLevel = 4;  // the last level of the first look
    int _levelBadgeChangeInterval = 5;

    Ref<const BattlePassSettings> _settings;
    std::vector<Ref<BattlePassViewItem>> _items;
    int _currentLevel = 0;      // the index of the highest unlocked row
    int _lastCheckedLevel = 0;  // the level on the badge
    bool _isLevelBadgeShown = false;
    TweenSlot _tweenLevelBadgeAlpha;
    TweenSlot _tweenLevelBadgeScale;
    DelayedCall _delayedCentering;
};

}  // namespace Brackwater
