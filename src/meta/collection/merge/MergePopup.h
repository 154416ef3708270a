#pragma once

#include "engine/core/Color.h"
#include "meta/collection/merge/MergePage.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

class Card;
struct Payment;

/// Makes merged cards. The player buys a random card for each of two slots, which always form a recipe, and then pays
/// for their merge. The slots live in the save record; their cards never enter the inventory.
class MergePopup : public Component {
public:
    int leftCardCost = 250;
    int rightCardCost = 250;
    int mergeCost = 250;

    /// Adds to the callbacks that run once, when the popup hides.
    MergePopup& OnClose(Action callback);

    /// Neither does anything a second time.
    void Show();
    void Hide();
    bool IsShown() const { return _isShowed; }

    void OnCreate() override;

    DESCRIBE(MergePopup, Component,
             FIELDS(_mergePopupContainer, _newCardPopupContainer, _buyCardsButtonsContainer, _mergeButtonsContainer,
                    _leftCardPoint, _rightCardPoint, _mergePoint, _mergeResultPoint, _buyLeftCardButton,
                    _buyRightCardButton, _buyMergeButton, _RVMergeButton, _newCardOKButton, _closeButton,
                    _showHideAnimationDuration, _mergeDuration, leftCardCost, rightCardCost, mergeCost,
                    _lblRewardedLeft, _lblRewardedRight, _lblRewardedMerge, _normalTextColor, _lockedTextColor),
             PROPERTIES(IsShown, _leftCard, _rightCard, _lastMergeResult))

private:
    enum class Slot { Left, Right };

    void LoadRemoteCostConfig();
    void Layout();
    void ShowSlot(Ref<Card>& shown, Ref<Card> stored, Object& point, RewardedButton& button);
    void ShowBuyButton(RewardedButton& button, UILabel& lblRewarded, int price);
    void DestroyCards();

    bool IsBusy() const { return _isPaying || _mergeTween.IsActive(); }
    bool CanMerge() const;
    void Pay(Payment payment, const Component& button, Callback<int> grant);
    void BuyCard(Slot slot);
    void FillSlot(Slot slot, int cost);
    void MergeHandler();
    void RewardedMergeHandler();
    void Merge(int cost);
    void ShowResult(const Card& result);
    void CloseHandler();

    Ref<MergePage> _mergePopupContainer;
    Ref<MergePage> _newCardPopupContainer;
    Ref<MergePage> _buyCardsButtonsContainer;
    Ref<MergePage> _mergeButtonsContainer;
    Ref<Object> _leftCardPoint;
    Ref<Object> _rightCardPoint;
    Ref<Object> _mergePoint;
    Ref<Object> _mergeResultPoint;
    Ref<RewardedButton> _buyLeftCardButton;
    Ref<RewardedButton> _buyRightCardButton;
    Ref<UIButtonTrigger> _buyMergeButton;
    Ref<RewardedButton> _RVMergeButton;
    Ref<UIButtonTrigger> _newCardOKButton;
    Ref<UIButtonTrigger> _closeButton;
    float _showHideAnimationDuration = 0.3f;
    float _mergeDuration = 1;
    Ref<UILabel> _lblRewardedLeft;
    Ref<UILabel> _lblRewardedRight;
    Ref<UILabel> _lblRewardedMerge;
    Color _normalTextColor;
    Color _lockedTextColor;

    int _currentLeftCardCost = 0;
    int _currentRightCardCost = 0;
    int _currentMergeCost = 0;
    Ref<Card> _leftCard;
    Ref<Card> _rightCard;
    Ref<Card> _lastMergeResult;
    bool _isShowed = false;
    bool _isPaying = false;  // it lasts while a video plays
    TweenSlot _mergeTween;
    Event<> _onClose;
};

}  // namespace Brackwater
