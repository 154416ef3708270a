#pragma once

#include "levels/screens/debriefing/RollerEnlarger.h"
#include "ui/kit/pattern/PopupView.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

/// The victory screen: the reward, the roller that multiplies it, and the choice between the two.
class DebriefingView : public PopupView {
public:
    Event<> EventClaim;
    Event<> EventNext;

    Ref<RollerEnlarger> roller;
    Ref<Object> coins;  // the icon that coins fly from
    Ref<UILabel> lblReward;
    Ref<UILabel> lblLevel;
    Ref<RewardedButton> btnClaim;
    Ref<UIButtonTrigger> btnNext;

    void SetLevelValue(int level);

    /// What the label is easing towards; never negative.
    int RewardValue() const { return _rewardValue; }
    void SetRewardValue(int value);

    Vec3 GetCoinsIconPosition() const;

    /// The Next button follows a little later, so that the multiplier is seen first.
    void Show() override;
    void ShowClaimButton(bool isVisible) { btnClaim->Fade(isVisible); }
    void ShowNextButton(bool isVisible, float delay = 0) { btnNext->Fade(isVisible, delay); }

    void OnCreate() override;
    void Update() override;

    DESCRIBE(DebriefingView, PopupView, FIELDS(roller, coins, lblReward, lblLevel, btnClaim, btnNext),
             PROPERTIES(RewardValue))

private:
    int _rewardValue = 0;
    float _displayRewardValue = 0;
    bool _isAnimate = false;
};

}  // namespace Brackwater
