#pragma once

#include "game/save/SaveBox.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

/// One row of the card upgrade popup: the next level of one kind of upgrade, what it costs, and the button that buys
/// it.
class UpgradeBlock : public Component {
public:
    /// The second argument says that a ticket or a video is to pay.
    Event<CardUpgradeKind, bool> onBuyButtonTap;

    CardUpgradeKind UpgradeKind() const { return _upgradeKind; }
    bool IsSoldOut() const { return _soldOut->IsActiveSelf(); }
    RewardedButton& ButtonTrigger() const { return *_buttonTrigger; }

    void SetSoldOut(bool isSoldOut);
    void SetLevelText(std::string text) { _levelText->SetText(std::move(text)); }
    void SetCost(int cost, bool useLocalization = true);
    void SetDuplicatesCost(bool visible, int current, int cost);

    bool ArrowVisible() const { return _arrowSprite->GetObject().IsActiveSelf(); }
    void SetArrowVisible(bool isVisible) { _arrowSprite->GetObject().SetActive(isVisible); }
    Color ArrowColor() const { return _arrowSprite->color; }
    void SetArrowColor(Color color) { _arrowSprite->color = color; }
    Color CostColor() const { return _costText->color; }
    void SetCostColor(Color color) { _costText->color = color; }

    /// `rewardValue` is the coins that a video pays; 0 when it pays for the upgrade.
    void SetRewardedState(bool isRewarded, int rewardValue);
    void SwitchRewardForTicketsState(bool isTicket) { _buttonTrigger->ShowPaymentLook(isTicket); }
    void SetButtonInteractible(bool isInteractible) { _buttonTrigger->SetTouchable(isInteractible); }
    void BuyButtonHandler();

    void OnCreate() override;

    DESCRIBE(UpgradeBlock, Component,
             FIELDS(_buttonTrigger, _soldOut, _levelText, _costText, _duplicatesCost, _arrowSprite, _lblDiscountedCost,
                    _upgradeKind),
             PROPERTIES(IsSoldOut))

private:
    Ref<RewardedButton> _buttonTrigger;
    Ref<Object> _soldOut;
    Ref<UILabel> _levelText;
    Ref<UILabel> _costText;
    Ref<UILabel> _duplicatesCost;
    Ref<UIWidget> _arrowSprite;
    Ref<UILabel> _lblDiscountedCost;
    CardUpgradeKind _upgradeKind = CardUpgradeKind::CardPowerUpgrade;
};

}  // namespace Brackwater
