#pragma once

#include "game/catalogue/DealtBooster.h"
#include "meta/collection/boosters/BoosterPage.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class SimpleGrid;

/// The last step of an opening: it deals all the cards into a grid and grants them, and for a ticket or a video grants
/// them once more.
class BoosterOverview : public BoosterPage {
public:
    void Show(DealtRewards rewards);

    /// Runs in the frame of the grant.
    BoosterPage& OnAllRewardsShowed(Action callback) { return Add(_onAllRewardsShowed, std::move(callback)); }

    void OnCreate() override;

    DESCRIBE(BoosterOverview, BoosterPage, FIELDS(_btnContinue, _btnRV, _simpleGrid, _rvQuantityVFX),
             PROPERTIES(_cards))

private:
    void OnPoppedIn() override;
    void OnGone() override;
    void CompleteDealing();
    void Grant() const;
    void ContinueHandler();
    void BonusHandler();
    void ApplyBonus();
    void ShowDoubled(Card& card);

    Ref<UIButtonTrigger> _btnContinue;
    Ref<RewardedButton> _btnRV;
    Ref<SimpleGrid> _simpleGrid;
    Ref<ParticleSystem> _rvQuantityVFX;  // a template

    DealtRewards _rewards;
    std::vector<Ref<Card>> _cards;
    TweenSlot _cardsSequence;
    TweenSlot _rvAnimationSequence;
    bool _waitingAfterRV = false;
    Event<> _onAllRewardsShowed;
};

}  // namespace Brackwater
