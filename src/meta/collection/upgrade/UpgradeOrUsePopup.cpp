#include "meta/collection/upgrade/UpgradeOrUsePopup.h"

#include "meta/collection/tiles/UpgradeableCardContainer.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float OpeningScale = 0.5f;
constexpr float ClosedScale = 0.1f;

}  // namespace

void UpgradeOrUsePopup::OnCreate() {
    _defaultParent = container->GetObject().Parent();
    _topButtonLocalPos = upgradeButtonWidget->GetObject().LocalPosition();
    _bottomButtonLocalPos = useButtonWidget->GetObject().LocalPosition();
    upgradeButtonWidget->EventClick.Add(this, &UpgradeOrUsePopup::UpgradeButtonHandler);
    useButtonWidget->EventClick.Add(this, &UpgradeOrUsePopup::UseButtonHandler);
}

UpgradeOrUsePopup& UpgradeOrUsePopup::ShowOnCard(UpgradeableCardContainer& tile) {
    _showedOnContainer = &tile;
    _showed = true;
    container->GetObject().SetActive(true);
    container->GetObject().SetPosition(tile.AssignedCard()->Position());
    _tweenScale = DoScale(*container, Vec3(OpeningScale), Vec3(1), showAnimationDration);
    _tweenAlpha = DoAlpha(*container, 0, 1, showAnimationDration);
    return *this;
}

void UpgradeOrUsePopup::Hide() {
    if (!std::exchange(_showed, false)) return;
    _showedOnContainer = nullptr;
    _tweenScale = DoScale(*container, Vec3(ClosedScale), hideAnimationDuration);
    _tweenAlpha =
        DoAlpha(*container, 0, hideAnimationDuration).OnComplete([this] { container->GetObject().SetActive(false); });
}

void UpgradeOrUsePopup::UpgradeButtonHandler() {
    if (!_showedOnContainer) return;
    Card& card = *_showedOnContainer->AssignedCard();
    OnUpgradeButtonClickedNonResettable(card);
    _onUpgradeButtonClicked.RaiseOnce(card);
    if (closeOnUpgradePressed) Hide();
}

void UpgradeOrUsePopup::UseButtonHandler() {
    if (!_showedOnContainer) return;
    UpgradeableCardContainer& tile = *_showedOnContainer;
    OnUseButtonClickedNonResettable(tile);
    _onUseButtonClicked.RaiseOnce(tile);
    if (closeOnUsePressed) Hide();
}

UpgradeOrUsePopup& UpgradeOrUsePopup::OnUpgradePressed(Callback<Card&> callback) {
    _onUpgradeButtonClicked.Add(std::move(callback));
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::OnUsePressed(Callback<UpgradeableCardContainer&> callback) {
    _onUseButtonClicked.Add(std::move(callback));
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::ResetCallbacks() {
    _onUpgradeButtonClicked.Clear();
    _onUseButtonClicked.Clear();
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUpgradeButtonIntractible(bool isInteractible) {
    upgradeButtonWidget->SetTouchable(isInteractible);
    upgradeButtonWidget->SetDisabled(!isInteractible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUseButtonInteractible(bool isInteractible) {
    useButtonWidget->SetTouchable(isInteractible);
    useButtonWidget->SetDisabled(!isInteractible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUpgradeButtonVisible(bool isVisible) {
    upgradeButtonWidget->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUseButtonVisible(bool isVisible) {
    upgradeButtonWidget->GetObject().SetLocalPosition(isVisible ? _topButtonLocalPos : _bottomButtonLocalPos);
    useButtonWidget->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUseButtonText(std::string text) {
    useButtonWidget->SetCaption(std::move(text));
    useButtonWidget->label->color = colorAvailable;
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::ShowRewardedContainer(bool isVisible) {
    rewardedContainer->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SwitchRewardForTicketsState(bool isTicket) {
    sprTicket->SetActive(isTicket);
    sprRV->SetActive(!isTicket);
    useButtonWidget->label->color = colorAvailable;
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SwitchRewardForGemState(bool isGem, bool isAvailable) {
    sprGem->SetActive(isGem);
    sprTicket->SetActive(!isGem);
    sprRV->SetActive(!isGem);
    useButtonWidget->label->color = isAvailable ? colorAvailable : colorUnavailable;
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetTutorHandOnUseButtonVisible(bool isVisible) {
    tutorOnUseButton->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetTutorHandOnUpgradeButtonVisible(bool isVisible) {
    tutorOnUpgradeButton->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetMinDepth(int depth) {
    container->SetDepth(depth);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetParent(Object& parent) {
    container->GetObject().SetParent(&parent);
    return *this;
}

}  // namespace Brackwater
