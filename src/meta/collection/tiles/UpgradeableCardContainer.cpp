/*
 * Shows one card of the collection as a tile, with its lock, level and upgrade button, and runs
 * the payment for an upgrade. AssignCard makes the tile's own copy of the card, and LoadData then
 * works out the next upgrade and sets every block from it. The result stays in _next and
 * _upgradeForRv, which the upgrade button reads when pressed, so LoadData has to run again
 * whenever coins, copies or level change. A merge result takes a separate path, with a quantity in
 * place of a level and no upgrades.
 */
#include "meta/collection/tiles/UpgradeableCardContainer.h"

#include "battle/cards/scripted/GenericMergedCard.h"
#include "engine/core/Instantiate.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/payment/Payment.h"

namespace Brackwater {
namespace {

constexpr float MergeResultFontScale = 0.7f;

/// Empty for a card that is unlocked.
std::string LockReason(const Card& card) {
    // The level is asked before the castle, so a card barred by both names the level. Indices
    // start at 0, so unlockAtLevel 4 is shown as 5.
    if (Saved().displayLevelIndex < card.unlockAtLevel) {
        return NumberedText("collection_unlockAtLevel", card.unlockAtLevel + 1);
    }
    if (Saved().lastCompletedDioramaIndex < card.unlockAtDioramaIndex) {
        return NumberedText("collection_completeCastle", card.unlockAtDioramaIndex + 1);
    }
    return {};
}

bool IsListedAsRewardedOnly(const Card& card) {
    const auto& entries = Catalogue().CollectionCardsRegistry();
    const auto entry = entries.find(card.UniversalKey());
    return entry != entries.end() && entry->second.rvOnly;
}

}  // namespace

void UpgradeableCardContainer::OnCreate() {
    // The template's size is kept because ShowLook scales from it; scaling the current size would
    // shrink the text at every load.
    _defaultMiddleLabelFontSize = MiddleTextFontSize();
    _btnCard->EventClick.Add(this, &UpgradeableCardContainer::HandleClick);
    _upgradeButton->Button().EventClick.Add(this, &UpgradeableCardContainer::UpgradeButtonHandler);
}

void UpgradeableCardContainer::AssignCard(const Card& prefab) {
    _assignedCard = &Instantiate(prefab, _cardHolder);
    _assignedCard->SetElementsDepth(0);
    _assignedCard->Deactivate();
    GetObject().SetName("[Container] " + _assignedCard->GetObject().Name());
}

void UpgradeableCardContainer::LoadData(int quantity) {
    // A tile without a card only has its texts cleared; everything below needs the card.
    if (!_assignedCard) {
        SetLevelText("");
        SetMiddleText("");
        return;
    }
    const bool isMergeResult = _assignedCard->Is<GenericMergedCard>();
    // Read before the look is loaded, since LoadCollectionCard shows the level found here.
    _next = NextUpgrade::Of(*_assignedCard);
    _upgradeForRv = Saved().coins < _next.price;
    _useForRv = !isMergeResult && IsListedAsRewardedOnly(*_assignedCard);
    // Sets the tint, which the lock and upgrade blocks below read through TintVisible, so it must
    // stay ahead of them.
    isMergeResult ? LoadMergeResult(quantity) : LoadCollectionCard();

    const bool asksForTicket = Payment::AsksForTicket();
    _ticketsBlock->SetActive(_useForRv && asksForTicket);
    _rvBlock->SetActive(_useForRv && !asksForTicket);
    _sprLock->SetActive(!isMergeResult);
    // Only for an unlocked card that has no upgrade rules; a locked one shows its reason instead.
    _noUpgradesBlock->SetActive(!isMergeResult && !_next.rules && !TintVisible());
    _upgradeButton->GetObject().SetActive(!isMergeResult && _next.rules);
    _upgradeButton->SetLocked(TintVisible());
    _upgradeButton->SetProgress(Inventory::GetItems(*_assignedCard->entityData), _next.duplicates, _next.price,
                                !_upgradeForRv, asksForTicket, _next.isSoldOut);
}

void UpgradeableCardContainer::LoadCollectionCard() {
    SetMiddleText(LockReason(*_assignedCard));
    // The reason doubles as the lock flag: any text means locked, so the middle label must hold
    // nothing else at this point.
    const bool isLocked = !MiddleText().empty();
    // Levels count from 0 inside, so level 0 reads as 1.
    SetLevelText(isLocked ? "" : std::to_string(_next.level + 1));
    _assignedCard->SetQuantityTextVisible(false);
    ShowLook(isLocked, !isLocked, 1);
}

void UpgradeableCardContainer::LoadMergeResult(int quantity) {
    _lblText->SetTerm("collection_comboCard");
    _assignedCard->SetQuantityText(quantity);
    _assignedCard->SetQuantityTextVisible(quantity > 0);
    // With no copies the result is tinted and cannot be clicked.
    ShowLook(quantity < 1, false, MergeResultFontScale);
}

void UpgradeableCardContainer::ShowLook(bool isTinted, bool showsLevel, float fontScale) {
    // Tint and clicks go together here; HandleClick ignores a tile that is not interactive.
    _isInteractible = !isTinted;
    SetTintVisible(isTinted);
    SetLevelTextVisible(showsLevel);
    SetMiddleTextVisible(!showsLevel);
    // Cut to a whole size: 25 at a scale of 0.7 gives 17.5, shown as 17.
    SetMiddleTextFontSize(std::trunc(_defaultMiddleLabelFontSize * fontScale));
}

void UpgradeableCardContainer::SetIsVisible(bool isVisible) {
    _background->SetActive(isVisible);
    SetLevelText("");
}

void UpgradeableCardContainer::SetLevelTextVisible(bool isVisible) {
    _lblCurrentLevelValue->GetObject().SetActive(isVisible);
    _lblCurrentLevelText->GetObject().SetActive(isVisible);
}

void UpgradeableCardContainer::SetCollectedCardsText(bool visible, int current, int max) {
    _lblCollectedCards->GetObject().SetActive(visible);
    _lblCollectedCards->SetText(fmt::format("{}/{}", current, max));
}

std::pair<bool, bool> UpgradeableCardContainer::GetHasUpgradesToBuyAndHasEnoughMoney() const {
    // Worked out afresh instead of taken from _next, so the answer follows the current save even
    // if the tile has not been reloaded.
    const NextUpgrade next = NextUpgrade::Of(*_assignedCard);
    if (!next.rules) return {false, false};
    // The second value needs both the coins and the duplicates; the first says only that upgrades
    // exist.
    return {true, Saved().coins >= next.price && Inventory::GetItems(*_assignedCard->entityData) >= next.duplicates};
}

void UpgradeableCardContainer::HandleClick() {
    if (_isInteractible) EventCardClicked(*_assignedCard);
}

void UpgradeableCardContainer::UpgradeButtonHandler() {
    // The state is checked again here, so a press that arrives while the button is not on offer
    // starts no payment.
    if (!_upgradeButton->IsOnOffer() || IsGuided()) return;

    // The button does what it shows, even if the coins have changed since.
    Payment payment{.place = RewardPlace::CardUpgrade, .onPaid = {this, &UpgradeableCardContainer::PaidHandler}};
    if (!_upgradeForRv) {
        // The coins may have been spent since the tile was loaded, and then the press ends without
        // a payment.
        if (!CheckCoinsForUpgrade(_next.price)) return;
        // Set only on the coin path; otherwise the payment goes out without a price.
        payment.price = _next.price;
    }
    payment.Pay();
}

void UpgradeableCardContainer::PaidHandler(int cost) {
    // Uses the duplicates that the button showed. The event follows the grant, so its listeners
    // find the upgrade already made.
    GrantCardUpgrade(*_assignedCard, cost, _next.duplicates);
    EventUpgraded(*this, cost >= 0);
}

}  // namespace Brackwater
