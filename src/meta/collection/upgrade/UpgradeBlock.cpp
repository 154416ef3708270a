/*
 * Shows the state that its owner hands it and passes a tap on as an event; it neither checks nor
 * takes a payment.
 */
#include "meta/collection/upgrade/UpgradeBlock.h"

#include "engine/text/Localization.h"
#include "meta/collection/RewardCaption.h"

namespace Brackwater {

void UpgradeBlock::OnCreate() {
    _buttonTrigger->EventClick.Add(this, &UpgradeBlock::BuyButtonHandler);
}

void UpgradeBlock::SetSoldOut(bool isSoldOut) {
    _buttonTrigger->SetActive(!isSoldOut);
    SetArrowVisible(!isSoldOut);
    _soldOut->SetActive(isSoldOut);
    // A row still on sale gets its level and duplicates from SetLevelText and SetDuplicatesCost,
    // so the owner must call those as well.
    if (!isSoldOut) return;
    _levelText->SetTerm("upgradeCard_max");
    _duplicatesCost->GetObject().SetActive(false);
}

void UpgradeBlock::SetCost(int cost, bool useLocalization) {
    // A price of 0 is shown as a word instead of a number.
    if (cost != 0) return _costText->SetText(std::to_string(cost));
    _costText->SetText(useLocalization ? Localization::Translate("upgradeCard_free") : "FREE");
}

void UpgradeBlock::SetDuplicatesCost(bool visible, int current, int cost) {
    _duplicatesCost->GetObject().SetActive(visible);
    _duplicatesCost->SetText(fmt::format("{}/{}", current, cost));
}

void UpgradeBlock::SetRewardedState(bool isRewarded, int rewardValue) {
    _buttonTrigger->SetRewarded(isRewarded);
    _lblDiscountedCost->SetText(RewardCaption(rewardValue, "upgradeCard_free"));
}

void UpgradeBlock::BuyButtonHandler() {
    // The sold-out state is read from the visible object, so SetSoldOut alone decides whether a
    // tap counts.
    if (!IsSoldOut()) onBuyButtonTap(_upgradeKind, _buttonTrigger->IsRewarded());
}

}  // namespace Brackwater
