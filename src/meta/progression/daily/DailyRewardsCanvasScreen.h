#pragma once

#include "engine/ui/UISprite.h"
#include "engine/ui/layout/UILayout.h"
#include "engine/ui/layout/UIScrollView.h"
#include "meta/progression/daily/DailyRewardsManager.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater::inline DailyRewards {

enum class RewardState { LOCKED, COLLECTED };

/// One day's tile.
class DailyRewardsSlot : public Component {
public:
    Ref<UISprite> BackgroundColor;
    Ref<UISprite> RewardImage;
    Ref<UILabel> DayText;
    Ref<UILabel> QuantityText;
    Ref<UISprite> UnlockedImage;
    Color BackgroundColorLocked;
    Color BackgroundColorCollected;

    void Initialize(const DailyRewardData& data, int day, RewardState state);

    DESCRIBE(DailyRewardsSlot, Component,
             FIELDS(BackgroundColor, RewardImage, DayText, QuantityText, UnlockedImage, BackgroundColorLocked,
                    BackgroundColorCollected))
};

/// The calendar of daily rewards, with the reward that is due or the time until the next.
class DailyRewardsCanvasScreen : public Publisher::SceneSingleton<DailyRewardsCanvasScreen> {
public:
    Ref<Object> Container;
    Ref<UIScrollView> ScrollArea;
    Ref<UILabel> NextRewardTimeText;
    Ref<UIButtonTrigger> CloseButton;
    Ref<Object> RewardSlotContainer;
    Ref<UIGrid> RewardGridLayoutGroup;
    Ref<DailyRewardsSlot> RewardSlotPrefab;
    Ref<Object> CollectRewardView;
    Ref<Object> WaitingView;  // stands in for the collect view while no reward is due
    Ref<UILabel> RewardDayText;
    Ref<UISprite> RewardIcon;
    Ref<UILabel> RewardQuantityText;
    Ref<UIButtonTrigger> CollectRewardButton;

    /// Builds the tiles, once a launch.
    void Initialize();

    void Show();

    /// A reward that waits to be collected keeps the screen open, unless it is forced.
    void Hide(bool force = false);

    void OnRewardButtonClicked();

    /// Brings that row of tiles to the top, as far as the list allows.
    void ScrollToRow(int row);

    void OnCreate() override;
    void Update() override;

    DESCRIBE(DailyRewardsCanvasScreen, Component,
             FIELDS(Container, ScrollArea, NextRewardTimeText, CloseButton, RewardSlotContainer, RewardGridLayoutGroup,
                    RewardSlotPrefab, CollectRewardView, WaitingView, RewardDayText, RewardIcon, RewardQuantityText,
                    CollectRewardButton, _clickBlockerPrefab),
             PROPERTIES(_slots, _isShown))

private:
    void ShowCollectView(bool isRewardDue);
    void CollectedHandler();

    Ref<Object> _clickBlockerPrefab;
    Ref<Object> _clickBlocker;
    std::vector<Ref<DailyRewardsSlot>> _slots;
    bool _isShown = false;
};

/// Opens the calendar from the button on its object, and takes that away while daily rewards are off.
class DailyRewardsMenuButton : public Component {
public:
    void OnClick() { DailyRewardsCanvasScreen::Instance()->Show(); }

    void Start() override;

    DESCRIBE(DailyRewardsMenuButton, Component)
};

}  // namespace Brackwater::inline DailyRewards
