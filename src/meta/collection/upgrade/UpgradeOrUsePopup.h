#pragma once

#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

class Card;
class UpgradeableCardContainer;

/// Two buttons over one tile: Upgrade and Use. It only reports a press; whoever shows it decides what follows.
class UpgradeOrUsePopup : public Component {
public:
    Event<Card&> OnUpgradeButtonClickedNonResettable;
    Event<UpgradeableCardContainer&> OnUseButtonClickedNonResettable;

    Ref<UIWidget> container;
    Ref<UIWidget> panel;  // what holds the buttons, which stays a margin inside the screen
    Ref<UIButtonTrigger> upgradeButtonWidget;
    Ref<UIButtonTrigger> useButtonWidget;
    Ref<Object> rewardedContainer;  // the price of a use, with the three icons in it
    Ref<Object> sprRV;
    Ref<Object> sprTicket;
    Ref<Object> sprGem;
    Ref<Object> tutorOnUseButton;
    Ref<Object> tutorOnUpgradeButton;
    bool closeOnUpgradePressed = true;
    bool closeOnUsePressed = true;
    float showAnimationDration = 0.3f;
    float hideAnimationDuration = 0.3f;
    Color colorAvailable;
    Color colorUnavailable;

    UpgradeOrUsePopup& ShowOnCard(UpgradeableCardContainer& tile);
    void Hide();

    /// Each adds a callback for the next press of its button.
    UpgradeOrUsePopup& OnUpgradePressed(Callback<Card&> callback);
    UpgradeOrUsePopup& OnUsePressed(Callback<UpgradeableCardContainer&> callback);
    UpgradeOrUsePopup& ResetCallbacks();

    UpgradeOrUsePopup& SetUpgradeButtonIntractible(bool isInteractible);
    UpgradeOrUsePopup& SetUseButtonInteractible(bool isInteractible);
    UpgradeOrUsePopup& SetUpgradeButtonVisible(bool isVisible);

    /// The Upgrade button takes the place of a hidden Use button.
    UpgradeOrUsePopup& SetUseButtonVisible(bool isVisible);
    UpgradeOrUsePopup& SetUseButtonText(std::string text);
    UpgradeOrUsePopup& ShowRewardedContainer(bool isVisible);
    UpgradeOrUsePopup& SwitchRewardForTicketsState(bool isTicket);

    /// Without the gem both other icons show, for `SwitchRewardForTicketsState` to pick from.
    UpgradeOrUsePopup& SwitchRewardForGemState(bool isGem, bool isAvailable);
    UpgradeOrUsePopup& SetTutorHandOnUseButtonVisible(bool isVisible);
    UpgradeOrUsePopup& SetTutorHandOnUpgradeButtonVisible(bool isVisible);
    UpgradeOrUsePopup& SetMinDepth(int depth);
    UpgradeOrUsePopup& SetParent(Object& parent);
    UpgradeOrUsePopup& ResetParent() { return SetParent(*_defaultParent); }

    /// A press on the popup while it hides is ignored.
    void UpgradeButtonHandler();
    void UseButtonHandler();

    void OnCreate() override;

    DESCRIBE(UpgradeOrUsePopup, Component,
             FIELDS(container, panel, upgradeButtonWidget, useButtonWidget, rewardedContainer, sprRV, sprTicket, sprGem,
                    tutorOnUseButton, tutorOnUpgradeButton, closeOnUpgradePressed, closeOnUsePressed,
                    showAnimationDration, hideAnimationDuration, colorAvailable, colorUnavailable))

private:
    void KeepInsideScreen();

    Event<Card&> _onUpgradeButtonClicked;
    Event<UpgradeableCardContainer&> _onUseButtonClicked;
    Ref<UpgradeableCardContainer> _showedOnContainer;  // none while hidden or hiding
    Ref<Object> _defaultParent;
    Vec3 _topButtonLocalPos{0};
    Vec3 _bottomButtonLocalPos{0};
    TweenSlot _tweenScale;
    TweenSlot _tweenAlpha;
    bool _showed = false;
};

}  // namespace Brackwater
