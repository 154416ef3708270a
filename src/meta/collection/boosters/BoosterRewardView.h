#pragma once

#include "meta/collection/boosters/BoosterPage.h"
#include "meta/collection/boosters/BoosterRewards.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// The second step of an opening: the rewards, one at a time.
class BoosterRewardView : public BoosterPage {
public:
    void Show(BoosterRewards rewards);

    void OnCreate() override { _btnContinue->EventClick.Add(this, &BoosterRewardView::ContinueHandler); }

    DESCRIBE(BoosterRewardView, BoosterPage,
             FIELDS(_btnContinue, _cardContainer, _lblRewardName, _lblRemaining, _particles), PROPERTIES(_currentCard))

private:
    int Remaining() const { return int(_rewards.size()) - _currentRewardIndex; }
    void ContinueHandler();
    void ShowNextReward();

    Ref<UIButtonTrigger> _btnContinue;
    Ref<Object> _cardContainer;
    Ref<UILabel> _lblRewardName;
    Ref<UILabel> _lblRemaining;
    Ref<ParticleSystem> _particles;

    BoosterRewards _rewards;
    int _currentRewardIndex = 0;  // of the reward that comes next
    Ref<Card> _currentCard;
};

}  // namespace Brackwater
