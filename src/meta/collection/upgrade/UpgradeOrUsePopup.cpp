/*
 * Places a two-button panel over a tile, fades and scales it in, and passes presses on to
 * listeners. ShowOnCard stores the tile that both press handlers read, and Hide clears it before
 * the closing animation has run. Each press goes first to a lasting event and then to callbacks
 * that serve once. The setters return the popup so that calls can be chained, but some write the
 * same icons and label colour, so their order matters.
 */
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"

#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "meta/collection/tiles/UpgradeableCardContainer.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float OpeningScale = 0.5f;
constexpr float ClosedScale = 0.1f;
constexpr float ScreenMargin = 32;

}  // namespace

// The layout's own parent and button places are recorded here, before ResetParent or
// SetUseButtonVisible can need them. Until this has run both stored places are zero.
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
    // The panel is first centred on the card in world space, and only then can its overhang at the
    // screen edge be measured.
    container->GetObject().SetPosition(tile.AssignedCard()->Position());
    KeepInsideScreen();
    _tweenScale = DoScale(*container, Vec3(OpeningScale), Vec3(1), showAnimationDration);
    _tweenAlpha = DoAlpha(*container, 0, 1, showAnimationDration);
    return *this;
}

// Over a tile at the edge the panel moves in, at its full size; the hands move with it.
void UpgradeOrUsePopup::KeepInsideScreen() {
    Object& box = container->GetObject();
    // Without a root, a panel or a parent there is nothing to measure against, and the popup stays
    // where the card is.
    const UIRoot* root = box.GetComponentInParent<UIRoot>();
    if (!root || !panel || !box.Parent()) return;
    const Object& space = root->GetObject();
    const float unitsPerPixel = root->ActiveHeight() / float(Screen::Height());
    const float middle = float(Screen::Width()) / 2;
    // Both limits are in the root's units, with zero at the middle of the screen. On a screen 1080
    // pixels wide at one unit per pixel, with a safe area of the full width, they are -508 and
    // 508.
    const float least = (Screen::SafeArea().min.x - middle) * unitsPerPixel + ScreenMargin;
    const float most = (Screen::SafeArea().max.x - middle) * unitsPerPixel - ScreenMargin;

    const Vec3 place = space.ToLocal(box.Position());
    // The scale comes from the parent, not from the box, because the box's own scale is animated
    // and would give a panel that is too small.
    const float scale = box.Parent()->WorldScale().x / space.WorldScale().x;
    const float center = panel->GetObject().LocalPosition().x, half = panel->Width() / 2;
    const float left = place.x + (center - half) * scale, right = place.x + (center + half) * scale;
    // At most one side normally overhangs. With limits of -508 and 508, a panel 300 wide centred
    // at -450 has its left edge at -600, so the shift is 92 and that edge lands on -508.
    const float shift = std::max(least - left, 0.0f) - std::max(right - most, 0.0f);
    box.SetPosition(space.ToWorld(place + Vec3(shift, 0, 0)));
}

void UpgradeOrUsePopup::Hide() {
    // A second call does nothing, so a listener may hide the popup itself before the press handler
    // does.
    if (!std::exchange(_showed, false)) return;
    _showedOnContainer = nullptr;
    _tweenScale = DoScale(*container, Vec3(ClosedScale), hideAnimationDuration);
    // The object stays active until the fade ends, since switching it off at once would cut the
    // animation short.
    _tweenAlpha =
        DoAlpha(*container, 0, hideAnimationDuration).OnComplete([this] { container->GetObject().SetActive(false); });
}

void UpgradeOrUsePopup::UpgradeButtonHandler() {
    if (!_showedOnContainer) return;
    // The card is taken before the listeners run, because one that hides the popup clears the
    // stored tile.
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
    // The Upgrade button moves even if it is hidden itself, so it is in the right place when it is
    // shown later.
    upgradeButtonWidget->GetObject().SetLocalPosition(isVisible ? _topButtonLocalPos : _bottomButtonLocalPos);
    useButtonWidget->SetActive(isVisible);
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::SetUseButtonText(std::string text) {
    useButtonWidget->SetCaption(std::move(text));
    // This drops the unavailable colour, so set the text before SwitchRewardForGemState when the
    // price can't be paid.
    useButtonWidget->label->color = colorAvailable;
    return *this;
}

UpgradeOrUsePopup& UpgradeOrUsePopup::ShowRewardedContainer(bool isVisible) {
    rewardedContainer->SetActive(isVisible);
    return *this;
}

// The gem icon is left alone here. Call SwitchRewardForGemState with false first, or a gem from an
// earlier use stays beside the ticket or video icon.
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
