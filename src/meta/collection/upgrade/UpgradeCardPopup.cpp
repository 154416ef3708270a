/*
 * Shows a copy of one card with its stars and the price of its next upgrade, and sells that
 * upgrade. LoadPopupData reads the state into _next, from which the row, the stars and the
 * purchase all work. A tap goes from the block to UpgradeCardHandler, on to Payment, and once paid
 * to UpgradeCard, which grants the level, reloads and tells the listeners.
 */
#include "meta/collection/upgrade/UpgradeCardPopup.h"

#include "battle/cards/hand/CardsSystem.h"
#include "engine/core/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"
#include "meta/collection/RemotePrices.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/payment/Payment.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr std::string_view Sender = "[UpgradeCardPopup]";
constexpr int CardDepth = 1001;
constexpr float HiddenScale = 0.5f;
constexpr float UpgradedCardScale = 1.25f;
constexpr float UpgradeSeconds = 0.5f;
constexpr int NoListedPrice = -1;

// Takes the entry after the present level and stays on the last one beyond the end: with prices
// 100, 200 and 300, level 0 gives 200 and level 5 gives 300. An empty list gives NoListedPrice.
int PriceAfter(int level, const std::vector<int>& prices) {
    return prices.empty() ? NoListedPrice : prices[std::clamp(level + 1, 0, int(prices.size()) - 1)];
}

}  // namespace

void UpgradeCardPopup::OnCreate() {
    Hook(_btnClosePopup->EventClick, this, &UpgradeCardPopup::CloseButtonHandler);
    for (UpgradeBlock* block : _upgradeBlocks) Hook(block->onBuyButtonTap, this, &UpgradeCardPopup::UpgradeCardHandler);
}

UpgradeCardPopup& UpgradeCardPopup::Show(const Card& card) {
    AddHandlers();
    GetObject().SetActive(true);
    // Removes the copy of an earlier Show, which is still there if Hide has not finished fading.
    DestroyCard();
    _currentCard = &Instantiate(card, &_currentCardContainer->GetObject());
    _currentCard->SetElementsDepth(CardDepth);
    _currentCard->Deactivate();

    // The fade is the root's, so that the shade round the panel goes with it.
    _tweenPopupAlpha = DoAlpha(*this, 0, 1, UIFadeSeconds).SetEase(Ease::OutSine);
    _tweenPopupScale = DoScale(*_container, Vec3(HiddenScale), Vec3(1), UIFadeSeconds).SetEase(Ease::OutBack);
    // Needs the copy made above, since it returns at once without a card.
    LoadPopupData();
    return *this;
}

UpgradeCardPopup& UpgradeCardPopup::Hide() {
    _tweenPopupAlpha = DoAlpha(*this, 0, UIFadeSeconds).SetEase(Ease::OutSine);
    // The card stays until the panel has shrunk, so that it does not vanish from a popup still in
    // view.
    _tweenPopupScale = DoScale(*_container, Vec3(HiddenScale), UIFadeSeconds).SetEase(Ease::InSine).OnComplete([this] {
        DestroyCard();
        GetObject().SetActive(false);
    });
    RemoveHandlers();
    // Raised as the fade starts, so listeners run while the popup is still active.
    EventClose();
    return *this;
}

void UpgradeCardPopup::DestroyCard() {
    // The pointer is cleared before the card goes, so a second call does nothing.
    if (Card* card = std::exchange(_currentCard, nullptr)) card->GetObject().Destroy();
}

void UpgradeCardPopup::CloseButtonHandler() {
    // The flag holds back only the button; a direct call of Hide still closes the popup.
    if (_closeButtonInteractible) Hide();
}

UpgradeBlock* UpgradeCardPopup::GetUpgradeBlock(CardUpgradeKind kind) const {
    const auto found = std::ranges::find(_upgradeBlocks, kind, &UpgradeBlock::UpgradeKind);
    return found != _upgradeBlocks.end() ? found->Get() : nullptr;
}

void UpgradeCardPopup::LoadPopupData() {
    if (!_currentCard) return;
    _currentCard->LoadData();
    _next = NextUpgrade::Of(*_currentCard);
    // NextUpgrade knows nothing of the free offer, so it is applied anew at each load until
    // UpgradeCard spends it.
    if (_nextUpgradeIsFree) {
        _next.price = 0;
        // A demand for 3 duplicates becomes 0, while NoDuplicates stays -1 and keeps the label
        // hidden.
        _next.duplicates = std::min(_next.duplicates, 0);
    }
    UpdateUpgradeBlock(PowerBlock());
    UpdateStars();
}

void UpgradeCardPopup::UpdateUpgradeBlock(UpgradeBlock& block) {
    block.SetSoldOut(_next.isSoldOut);
    if (_next.isSoldOut) return;

    const int copies = Inventory::GetItems(*_currentCard->entityData);
    // The saved level counts from 0 and the shown one from 1, and the row names the next: a saved
    // 0 reads as level 2.
    block.SetLevelText(NumberedText("upgradeCard_level", _next.level + 2));
    block.SetCost(_next.price);
    block.SetDuplicatesCost(_next.duplicates >= 0, copies, _next.duplicates);

    // Too few copies are enough to turn the row to a ticket or video, even when the coins suffice.
    // NoDuplicates is below any count and so asks for nothing.
    const bool isAffordable = Saved().coins >= _next.price && copies >= _next.duplicates;
    const bool hasTicket = Saved().tickets > 0;
    block.SetArrowColor(isAffordable ? _availableColor : _unavailableColor);
    block.SetCostColor(isAffordable ? Color() : _unavailableColor);
    block.SetRewardedState(!isAffordable, hasTicket ? 0 : Payment::CoinReward());
    if (!isAffordable) block.SwitchRewardForTicketsState(hasTicket);
}

void UpgradeCardPopup::UpdateStars() {
    const int available = _starsBlock->AvailableStars();
    const int active = _next.rules ? _next.level : 0;
    // With 5 stars, level 5 still fills the row; level 6 replaces it with a label that reads level
    // 7.
    const bool isHighLevel = active > available;
    _starsBlock->GetObject().SetActive(!isHighLevel);
    _highLevelStarContainer->SetActive(isHighLevel);
    if (isHighLevel) return _lblHighLevelStarValue->SetText(NumberedText("upgradeCard_level", active + 1));
    // Comes before SetActiveStars, which would otherwise have its filled stars emptied again.
    _starsBlock->SetTotalStars(_next.rules ? std::clamp(_next.rules->maxLevel, 0, available) : 0);
    _starsBlock->SetActiveStars(active);
}

void UpgradeCardPopup::UpgradeCardHandler(CardUpgradeKind kind, bool isRewarded) {
    Payment payment{
        .place = RewardPlace::CardUpgrade,
        .heedsForcedTickets = false,
        .coinRewardSource = &GetUpgradeBlock(kind)->ButtonTrigger().GetObject(),
        .onPaid = {_currentCard.Get(), [this, kind](int cost) { UpgradeCard(kind, cost); }},
        .onVideoClosed = {this, &UpgradeCardPopup::LoadPopupData},
    };
    if (!isRewarded) {
        // Coins are checked against the current save, but the price is that of the last load.
        // Missing coins bring a toast, whereas missing duplicates just end the handler.
        if (!CheckCoinsForUpgrade(_next.price)) return;
        if (Inventory::GetItems(*_currentCard->entityData) < _next.duplicates) return;
        payment.price = _next.price;
    }
    payment.Pay();
}

void UpgradeCardPopup::UpgradeCard(CardUpgradeKind kind, int cost) {
    // Uses the duplicates of the upgrade just paid, so it must precede the reload. The exchange
    // ends the free offer in the same step, and the reload then shows the full price of the next
    // level.
    GrantCardUpgrade(*_currentCard, cost, _next.duplicates, /*fromTutor=*/std::exchange(_nextUpgradeIsFree, false));
    LoadPopupData();
    _tweenCardScale =
        DoScale(*_currentCardContainer, Vec3(UpgradedCardScale), Vec3(1), UpgradeSeconds).SetEase(Ease::OutCubic);
    if (_upgradeParticle) _upgradeParticle->Play();
    The<CardsSystem>().UpdateCardsData();
    // Comes last, so that listeners find the level saved and the popup up to date. A cost below 0
    // is the code of a ticket or video, not coins.
    EventUpgradeCard(*_currentCard, kind, cost < 0);
}

// Gives NoListedPrice both when the remote prices are switched off and when their list is empty;
// only the empty list logs a warning.
int UpgradeCardPopup::LoadCostsFromRemoteConfig(int level) {
    if (!Remote().UpgradePrices.IsEnabled) {
        A::Verbose("UpgradePrices Remote config is disabled, using local settings...", Sender);
        return NoListedPrice;
    }
    const std::vector<int> prices = ParsePrices(Remote().UpgradePrices.CardUpgradePrices);
    if (prices.empty()) {
        A::Warning("Can't load card upgrade price data from remote config. Using local settings...", Sender);
    }
    return PriceAfter(level, prices);
}

int UpgradeCardPopup::LoadCostsFromSettings(int level) {
    const UpgradeData& data = *GameSettings::Instance()->upgradeData;
    // The shared list counts only while the settings switch it on; otherwise the result is
    // NoListedPrice, as for an empty list.
    return data.IsUsingUnifiedCardUpgradePrices ? PriceAfter(level, data.CardUpgradePrices) : NoListedPrice;
}

}  // namespace Brackwater
