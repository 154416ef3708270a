/*
 * Paints what UnitUpgrade has worked out and decides nothing about prices itself. The sign of the
 * cost picks the look: below 0 the sold-out mark, 0 the word for free, above 0 the number.
 */
#include "meta/collection/army/UpgradeButton.h"

#include "engine/text/Localization.h"
#include "engine/ui/UILabel.h"
#include "meta/collection/RewardCaption.h"
#include "ui/kit/NumberText.h"

namespace Brackwater {

void UpgradeButton::UpdateLabels(std::string description, int currentLevel, int cost, bool isAvailable) {
    _lblDescription->SetText(std::move(description));
    // Levels count from 0 in the save but from 1 on screen.
    _lblCurrentLevel->SetText(NumberedText("lobby_upgrades_lvl", currentLevel + 1));
    _widgetCost->SetActive(cost >= 0);
    _widgetSoldOut->SetActive(cost < 0);
    _lblCost->SetText(cost > 0 ? std::to_string(cost) : Localization::Translate("common_free"));
    _lblCost->color = isAvailable ? _availableColor : _unavailableColor;
}

void UpgradeButton::SetRewardedState(bool state, int rewardValue) {
    _trigger->SetRewarded(state);
    // Leaving the rewarded state also ends any loading look; entering it leaves that as it is.
    if (!state) _trigger->SetLoading(false);
    _lblDiscountedCost->SetText(RewardCaption(rewardValue, "common_free"));
}

}  // namespace Brackwater
