// What takes the collection screen over for a while: the merge popup, the boosters and the tutor.
#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/collection/merge/MergePopup.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/tutor/CollectionCardTutor.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"
#include "meta/progression/shop/ShopButton.h"
#include "ui/kit/payment/Payment.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {

// Merging

void CollectionController::CreateCardHandler() {
    // A card still waiting for a slot is given up before the popup opens, so no later tap on the
    // hand can place it or charge for it.
    _deck.EndWait();
    RemoveHandlers();
    The<NavBarController>().Hide();
    // The popup is shown on a tile, so it is reset and hidden before DestroyTiles removes the
    // tiles.
    View().GetUpgradeOrUsePopup().ResetParent().Hide();
    DestroyTiles();
    Layout().Reposition(true);
    View().GetMergePopup().OnClose({this, &CollectionController::MergeClosedHandler}).Show();
}

// Undoes CreateCardHandler: the bar, the tiles and the handlers that it took away come back here.
void CollectionController::MergeClosedHandler() {
    The<NavBarController>().Show();
    // The screen may have been left by the time the popup closes. The bar returns in either case,
    // but tiles and handlers belong only to a shown screen.
    if (!_showed) return;
    CreateTiles();
    UpdateBoostersButton();
    UpdateNewBestDeckEffect();
    AddHandlers();
}

// Boosters

void CollectionController::UpdateBoostersButton() {
    ShopButton& button = Layout().GetBoostersButton();
    button.SetActive(Remote().BoostersAB.useBoostersForUpgrades);
    // OpenBoosters asks the catalogue for this same configured count, so the number on the button
    // and the size of the reward have to keep one source.
    button.UpdateItemsCountPrimary(Remote().BoostersAB.boostersRewardInCollection);
    button.SwitchRewardForTicketsState(Saved().tickets > 0);
}

void CollectionController::BoosterButtonHandler() {
    // Ends the wait for a tap on the hand before another payment starts, and with it any gems or
    // ticket that were pending for the waiting card.
    _deck.EndWait();
    Payment{
        .place = RewardPlace::UseCardInCollection,  // the reports count it with the uses of cards
        .heedsForcedTickets = false,
        .onPaid = {this, &CollectionController::OpenBoosters},
    }
        .Pay();
}

void CollectionController::OpenBoosters() {
    // Runs once the boosters have hidden, not when they are handed out: it refreshes the cards and
    // returns the bar hidden below.
    const auto closed = [this] {
        UpdateAllVisualcards();
        The<NavBarController>().Show();
    };
    The<NavBarController>().Hide();
    const auto boosters = Catalogue().GetRandomBoosters(Remote().BoostersAB.boostersRewardInCollection);
    The<BoostersController>().ShowBoosters(boosters).OnHided({this, closed}).Show();
}

// The tutor

CollectionController& CollectionController::ShowTutorOnCard(std::string_view universalKey, bool useButtonTutor,
                                                            bool upgradeButtonTutor, Action onComplete,
                                                            Callback<CollectionTutorPart> onPartDone) {
    UpgradeableCardContainer* tile = _showed ? GetCardInCollection(universalKey) : nullptr;
    // Without a tile there is nothing to point at. The completion is still reported, so that a
    // caller waiting for the tutor can go on; onPartDone is not called.
    if (!tile) {
        onComplete();
        return *this;
    }
    CollectionCardTutor& tutor = Instantiate(*View().collectionCardTutor, &View().GetObject());
    // Kept so that HideAllTutorials can stop a tutor that has not finished.
    _currentTutor = &tutor;
    tutor.InitializeOn(*this, *tile, View().GetUpgradeOrUsePopup(), View().GetUpgradeCardPopup());
    tutor.QueueUseTutor(useButtonTutor).QueueUpgradeTutor(upgradeButtonTutor);
    // The callbacks are attached before Show, so no part can end unheard.
    tutor.OnComplete(std::move(onComplete)).OnPartDone(std::move(onPartDone)).DestroyOnComplete().Show();
    return *this;
}

void CollectionController::ShowUpgradeOrUsePopup(UpgradeableCardContainer& tile) {
    Layout().StopScrolling();
    // One popup serves all the tiles, so what the previous tile left in it is cleared before the
    // new callbacks are set.
    UpgradeOrUsePopup& popup = View().GetUpgradeOrUsePopup().ResetCallbacks();
    popup.SetUseButtonText(Localization::Translate("collection_use")).ShowRewardedContainer(!IsFreeToUse(tile));
    // With a price of 50 and 30 gems the popup shows the gem state as not affordable. A free card,
    // or a price of 0, takes the other branch, where a ticket or a video is offered.
    if (const int gems = GemPrice(*tile.AssignedCard()); gems > 0 && !IsFreeToUse(tile)) {
        popup.SwitchRewardForGemState(true, Saved().gems >= gems);
    } else {
        popup.SwitchRewardForGemState(false, true).SwitchRewardForTicketsState(Payment::AsksForTicket());
    }
    popup.OnUsePressed({&_deck, &DeckEditor::Use});
    popup.OnUpgradePressed({this, &CollectionController::ShowUpgradeCardPopupHandler}).ShowOnCard(tile);
}

CollectionController& CollectionController::HideAllTutorials() {
    // The field is emptied before the tutor is destroyed, so a second call finds null and does
    // nothing here.
    if (CollectionCardTutor* tutor = std::exchange(_currentTutor, nullptr)) tutor->ResetAll().GetObject().Destroy();
    for (UpgradeableCardContainer* tile : _upgradeableCards) tile->SetTutorHandVisible(false);
    return *this;
}

CollectionController& CollectionController::SetAllContainersInteractive(bool isInteractive) {
    for (UpgradeableCardContainer* tile : _upgradeableCards) {
        // Switching everything on leaves tinted tiles off, so a locked card cannot be woken this
        // way.
        tile->SetIsInteractible(isInteractive && !tile->TintVisible());
    }
    return *this;
}

CollectionController& CollectionController::SetCreateCardButtonInteractible(bool isInteractible) {
    Layout().MergeCardsButton().SetDisabled(!isInteractible);
    return *this;
}

}  // namespace Brackwater
