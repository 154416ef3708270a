/*
 * Runs the merge popup from the two card slots in the save record. A purchase goes through Pay,
 * which marks the popup as busy, lets the grant change the save, and then has Layout draw what the
 * slots hold. The cards on screen are only previews of that record. A merge grants its result
 * before the animation starts, so closing the popup during the flight costs the player nothing.
 * Hide may come in the middle of a payment, so the later callbacks check what is still there.
 */
#include "meta/collection/merge/MergePopup.h"

#include "battle/cards/Card.h"
#include "engine/text/Localization.h"
#include "engine/ui/UILabel.h"
#include "framework/log/A.h"
#include "game/analytics/REF.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/CardPreview.h"
#include "meta/collection/RemotePrices.h"
#include "meta/collection/RewardCaption.h"
#include "meta/collection/upgrade/NextUpgrade.h"
#include "ui/kit/payment/Payment.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr auto Sender = "[MergePopup]";
constexpr auto FreeTerm = "collection_merge_free";
constexpr int MergedCopies = 3;

Ref<Card> StoredResult() {
    return Catalogue().GetResultFromMerge(Saved().FirstCardForMerge(), Saved().SecondCardForMerge());
}

void EmptyStoredSlots() {
    Saved().SetFirstCardForMerge(nullptr);
    Saved().SetSecondCardForMerge(nullptr);
    The<SaveSystem>().Save();
}

/// The recipes may have changed since the slots were filled.
bool DoStoredSlotsFitARecipe() {
    const Ref<Card> left = Saved().FirstCardForMerge();
    const Ref<Card> right = Saved().SecondCardForMerge();
    if (left && right) return StoredResult();
    // A lone card fits when some recipe takes it on either side, whichever slot it lies in. Two
    // empty slots fit as well.
    const Ref<Card> only = left ? left : right;
    return !only || std::ranges::any_of(Catalogue().MergeRecipes(), [&](const MergeRecipe& recipe) {
        return recipe.first == only || recipe.second == only;
    });
}

}  // namespace

void MergePopup::OnCreate() {
    _buyLeftCardButton->EventClick.Add(this, [this] { BuyCard(Slot::Left); });
    _buyRightCardButton->EventClick.Add(this, [this] { BuyCard(Slot::Right); });
    _buyMergeButton->EventClick.Add(this, &MergePopup::MergeHandler);
    _RVMergeButton->EventClick.Add(this, &MergePopup::RewardedMergeHandler);
    _newCardOKButton->EventClick.Add(this, &MergePopup::CloseHandler);
    _closeButton->EventClick.Add(this, &MergePopup::CloseHandler);
}

MergePopup& MergePopup::OnClose(Action callback) {
    _onClose.Add(std::move(callback));
    return *this;
}

void MergePopup::Show() {
    if (std::exchange(_isShowed, true)) return;
    GetObject().SetActive(true);
    // This must precede Layout, which would otherwise create previews of cards that can no longer
    // be merged.
    if (!DoStoredSlotsFitARecipe()) EmptyStoredSlots();
    LoadRemoteCostConfig();
    for (MergePage* page :
         {_mergePopupContainer, _newCardPopupContainer, _buyCardsButtonsContainer, _mergeButtonsContainer}) {
        // The zero duration resets the pages at once, whatever the last showing left behind, so
        // that the fades below start from the hidden state.
        page->SetShown(false, 0);
    }
    _mergePopupContainer->SetShown(true, _showHideAnimationDuration);
    Layout();
}

void MergePopup::Hide() {
    if (!std::exchange(_isShowed, false)) return;
    // The flight is stopped before its cards are destroyed, so that its completion does not show a
    // result in a closed popup.
    _mergeTween.Kill();
    DestroyCards();
    GetObject().SetActive(false);
    // The callbacks run last, when the popup already counts as hidden, so one of them may show it
    // again.
    _onClose.RaiseOnce();
}

void MergePopup::CloseHandler() {
    // The buttons cannot close the popup during a payment or a flight. Hide itself has no such
    // check, because leaving for the shop must close it while a payment is under way.
    if (!IsBusy()) Hide();
}

void MergePopup::LoadRemoteCostConfig() {
    // The three reads below rely on this order. The overrides go into a copy, so the public costs
    // stay as the defaults for the next Show.
    std::vector prices{leftCardCost, rightCardCost, mergeCost};
    if (Remote().UpgradePrices.IsEnabled) {
        OverridePrices(prices, Remote().UpgradePrices.CardMergePrices, "card merge", Sender);
    } else {
        A::Verbose("UpgradePrices remote is disabled, using defaults...", Sender);
    }
    _currentLeftCardCost = prices[0];
    _currentRightCardCost = prices[1];
    _currentMergeCost = prices[2];
}

// The look

void MergePopup::Layout() {
    // A payment can finish after the popup was closed, and previews created then would stay in a
    // hidden object.
    if (!_isShowed) return;
    ShowSlot(_leftCard, Saved().FirstCardForMerge(), *_leftCardPoint, *_buyLeftCardButton);
    ShowSlot(_rightCard, Saved().SecondCardForMerge(), *_rightCardPoint, *_buyRightCardButton);
    // This is read after both ShowSlot calls, since they fill the two members.
    const bool isReady = _leftCard && _rightCard;
    _buyCardsButtonsContainer->SetShown(!isReady, _showHideAnimationDuration);
    _mergeButtonsContainer->SetShown(isReady, _showHideAnimationDuration);

    ShowBuyButton(*_buyLeftCardButton, *_lblRewardedLeft, _currentLeftCardCost);
    ShowBuyButton(*_buyRightCardButton, *_lblRewardedRight, _currentRightCardCost);
    _buyMergeButton->SetCaption(std::to_string(_currentMergeCost));
    // The color is only a hint; the coins are checked when the button is clicked.
    _buyMergeButton->label->color = Saved().coins < _currentMergeCost ? _lockedTextColor : _normalTextColor;
    _RVMergeButton->ShowPaymentLook();
    _lblRewardedMerge->SetText(RewardCaption(Payment::CoinReward(), FreeTerm));
}

// `shown` is one of the card members, taken by reference. A preview is created once and never
// removed here, so a repeated Layout does not replay its growth, and the two cards stay on screen
// when a merge has already emptied the stored slots.
void MergePopup::ShowSlot(Ref<Card>& shown, Ref<Card> stored, Object& point, RewardedButton& button) {
    if (stored && !shown) {
        shown = &CreateCardPreview(*stored, point);
        DoScale(*shown, Vec3(0), Vec3(1), _showHideAnimationDuration).SetEase(Ease::OutBack);
    }
    button.SetActive(!shown);
}

void MergePopup::ShowBuyButton(RewardedButton& button, UILabel& lblRewarded, int price) {
    button.ShowPrice(price);
    button.label->color = button.IsRewarded() ? _lockedTextColor : _normalTextColor;
    lblRewarded.SetText(RewardCaption(Payment::AsksForTicket() ? 0 : Payment::CoinReward(), FreeTerm));
}

void MergePopup::ShowResult(const Card& result) {
    DestroyCards();
    // While this is set, BuyCard refuses, so no new slot can be filled until the popup has been
    // closed and shown again.
    _lastMergeResult = &CreateCardPreview(result, *_mergeResultPoint, MergedCopies);
    _mergePopupContainer->SetShown(false, _showHideAnimationDuration);
    _newCardPopupContainer->SetShown(true, _showHideAnimationDuration);
}

void MergePopup::DestroyCards() {
    for (Ref<Card>* card : {&_leftCard, &_rightCard, &_lastMergeResult}) {
        // The member is cleared as its object is destroyed, so a second call does nothing and
        // ShowSlot can create a new preview.
        if (*card) std::exchange(*card, nullptr)->GetObject().Destroy();
    }
}

// Buying

void MergePopup::Pay(Payment payment, const Component& button, Callback<int> grant) {
    const auto finish = [this] {
        _isPaying = false;
        Layout();
    };
    // The grant runs at once, but after a video the popup stays busy until `onVideoClosed` calls
    // `finish`. The lambdas copy what they capture, because they are called after Pay has
    // returned.
    const auto paid = [=](int cost) {
        grant(cost);
        if (cost != CostPaidByVideo) finish();
    };
    payment.coinRewardSource = &button.GetObject();
    payment.onLeavingForShop = {this, &MergePopup::Hide};
    payment.onAccepted = {this, [this] { _isPaying = true; }};
    payment.onPaid = {this, paid};
    payment.onVideoClosed = {this, finish};
    payment.Pay();
}

void MergePopup::BuyCard(Slot slot) {
    const bool isLeft = slot == Slot::Left;
    // A filled slot is not sold twice, and without recipes there is no card to sell.
    if (IsBusy() || _lastMergeResult || (isLeft ? _leftCard : _rightCard) || Catalogue().MergeRecipes().empty()) return;
    Pay({.place = RewardPlace::CardForMerge, .price = isLeft ? _currentLeftCardCost : _currentRightCardCost},
        isLeft ? *_buyLeftCardButton : *_buyRightCardButton, [this, slot](int cost) { FillSlot(slot, cost); });
}

void MergePopup::FillSlot(Slot slot, int cost) {
    SaveBox& saved = Saved();
    const bool isLeft = slot == Slot::Left;
    // The draw is given the card of the opposite slot, or null while that is empty, so that the
    // new card can pair with it. The preview appears later, when Pay calls Layout.
    const auto card =
        Catalogue().GetRandomCardForMerge(isLeft ? saved.SecondCardForMerge() : saved.FirstCardForMerge());
    if (isLeft) {
        saved.SetFirstCardForMerge(card);
        REF::Helper::SendLeftMergeCardBuyed(*card->entityData, cost);
    } else {
        saved.SetSecondCardForMerge(card);
        REF::Helper::SendRightMergeCardBuyed(*card->entityData, cost);
    }
    The<SaveSystem>().Save();
}

bool MergePopup::CanMerge() const {
    // The recipe is checked before any payment, because Merge uses the result without a check.
    return !IsBusy() && _leftCard && _rightCard && StoredResult();
}

void MergePopup::MergeHandler() {
    if (!CanMerge() || !CheckCoinsForUpgrade(_currentMergeCost)) return;
    Pay({.place = RewardPlace::Merge, .price = _currentMergeCost}, *_buyMergeButton, {this, &MergePopup::Merge});
}

void MergePopup::RewardedMergeHandler() {
    if (CanMerge()) Pay({.place = RewardPlace::Merge}, *_RVMergeButton, {this, &MergePopup::Merge});
}

void MergePopup::Merge(int cost) {
    // The result must be read before the slots are emptied, since it is derived from them.
    const Ref<Card> result = StoredResult();
    EmptyStoredSlots();
    Inventory::AddItems(*result->entityData, MergedCopies);
    REF::Helper::SendGetMergedCards(*result->entityData, MergedCopies, cost);
    // Everything is granted and stored by now, so returning here skips only the animation.
    if (!_leftCard || !_rightCard) return;  // closed while the video played

    const auto flyToMergePoint = [this](const Card& card) {
        return Tween::Move(this, card.GetObject(), _mergePoint->Position(), _mergeDuration).SetEase(Ease::InCubic);
    };
    // Both cards fly at the same time. While the sequence is active IsBusy holds, which keeps the
    // close buttons and further purchases from interrupting it.
    _mergeTween = Tween::Sequence(this).Append(flyToMergePoint(*_leftCard)).Join(flyToMergePoint(*_rightCard));
    _mergeTween.OnComplete([this, result] { ShowResult(*result); });
}

}  // namespace Brackwater
