#pragma once

#include "game/catalogue/DealtBooster.h"
#include "meta/collection/boosters/BoosterPage.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// The second step of an opening: the rewards, one at a time.
class BoosterRewardView : public BoosterPage {
public:
    void Show(DealtRewards rewards);

    /// A reward was asked for and none is left. For an empty booster that is inside `Show`, so set it before.
    BoosterPage& OnAllRewardsShowed(Action callback) { return Add(_onAllRewardsShowed, std::move(callback)); }

    void OnCreate() override { _btnContinue->EventClick.Add(this, &BoosterRewardView::ContinueHandler); }

    DESCRIBE(BoosterRewardView, BoosterPage,
             FIELDS(_btnContinue, _cardContainer, _lblRewardName, _lblRemaining, _particles), PROPERTIES(_currentCard))

private:
    int Remaining() const { return int(_rewards.size()) - _currentRewardIndex; }
    void OnGone() override { _onAllRewardsShowed.Clear(); }
    void ContinueHandler();
    void ShowNextReward();

    Ref<UIButtonTrigger> _btnContinue;
    Ref<Object> _cardContainer;
    Ref<UILabel> _lblRewardName;
    Ref<UILabel> _lblRemaining;
    Ref<ParticleSystem> _particles;

    DealtRewards _rewards;
    int _currentRewardIndex = 0;  // of the reward that comes next
    Ref<Card> _currentCard;
    Event<> _onAllRewardsShowed;
};

}  // namespace Brackwater
