#include "meta/collection/upgrade/UpgradeBlock.h"

#include "engine/text/Localization.h"

namespace Brackwater {

void UpgradeBlock::OnCreate() {
    _buttonTrigger->EventClick.Add(this, &UpgradeBlock::BuyButtonHandler);
}

void UpgradeBlock::SetSoldOut(bool isSoldOut) {
    _buttonTrigger->SetActive(!isSoldOut);
    _arrowSprite->GetObject().SetActive(!isSoldOut);
    _soldOut->SetActive(isSoldOut);
    if (!isSoldOut) return;
    _levelText->SetTerm("upgradeCard_max");
    _duplicatesCost->GetObject().SetActive(false);
}

void UpgradeBlock::SetCost(int cost) {
    _costText->SetText(cost != 0 ? std::to_string(cost) : Localization::Translate("upgradeCard_free"));
}

void UpgradeBlock::SetDuplicatesCost(bool visible, int current, int cost) {
    _duplicatesCost->GetObject().SetActive(visible);
    _duplicatesCost->SetText(fmt::format("{}/{}", current, cost));
}

void UpgradeBlock::SetRewardedState(bool isRewarded, int rewardValue) {
    _buttonTrigger->SetRewarded(isRewarded);
    _lblDiscountedCost->SetText(rewardValue != 0 ? fmt::format("+{}", rewardValue)
                                                 : Localization::Translate("upgradeCard_free"));
}

void UpgradeBlock::BuyButtonHandler() {
    if (!IsSoldOut()) onBuyButtonTap(_upgradeKind, _buttonTrigger->IsRewarded());
}

}  // namespace Brackwater
