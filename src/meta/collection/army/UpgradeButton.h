#pragma once

#include "engine/core/Color.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

/// The face of one lobby upgrade: its level, and below it a price, a rewarded offer or the mark of the last level.
class UpgradeButton : public Component {
public:
    /// The cost of an upgrade that has no further level.
    static constexpr int SoldOut = -1;

    RewardedButton& Trigger() const { return *_trigger; }
    bool IsRewarded() const { return _trigger->IsRewarded(); }

    /// `currentLevel` counts from 0.
    void UpdateLabels(std::string description, int currentLevel, int cost, bool isAvailable);

    /// `rewardValue` is the coins that a video pays in place of the upgrade, or 0.
    void SetRewardedState(bool state, int rewardValue = 0);
    void SwitchRewardForTicketsState(bool state) { _trigger->ShowPaymentLook(state); }
    void SetTutorialHandVisible(bool isVisible) { _tutorialHand->SetActive(isVisible); }

    DESCRIBE(UpgradeButton, Component,
             FIELDS(_trigger, _lblCurrentLevel, _lblDescription, _lblCost, _widgetCost, _widgetSoldOut, _tutorialHand,
                    _lblDiscountedCost, _availableColor, _unavailableColor),
             PROPERTIES(IsRewarded))

private:
    Ref<RewardedButton> _trigger;  // it switches the rewarded decor and its icons
    Ref<UILabel> _lblCurrentLevel;
    Ref<UILabel> _lblDescription;
    Ref<UILabel> _lblCost;
    Ref<Object> _widgetCost;
    Ref<Object> _widgetSoldOut;
    Ref<Object> _tutorialHand;
    Ref<UILabel> _lblDiscountedCost;
    Color _availableColor;
    Color _unavailableColor;
};

}  // namespace Brackwater
