/*
 * Walks the player through one card as a coroutine that opens one control at a time and waits for
 * its use. InitializeOn subscribes to the tile and both popups; their listeners raise flags, and
 * the running step polls its flag through Passed. Guide runs the queued parts in order and ends in
 * Complete, which undoes the setup through ResetAll before it calls back. Queue the parts and add
 * the callbacks between InitializeOn and Show: InitializeOn resets a tutor already in use, and
 * Show starts on the queue as it stands.
 */
#include "meta/collection/tutor/CollectionCardTutor.h"

#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"

namespace Brackwater {
namespace {

// Clearing the flag lets a later step wait on it again. Both parts begin with GuideTap, and a
// _cardTutorPassed left at true would let the second tap step through at once.
Routine Passed(bool* step) {
    co_await Until([step] { return *step; });
    *step = false;
}

}  // namespace

CollectionCardTutor& CollectionCardTutor::InitializeOn(CollectionController& collection, UpgradeableCardContainer& tile,
                                                       UpgradeOrUsePopup& upgradeOrUsePopup,
                                                       UpgradeCardPopup& upgradePopup) {
    // Runs while the pointers still name the former tile and popups, so that those are restored
    // and lose their listeners before the new ones take their place.
    ResetAll();
    _isInitilized = true;
    _collection = &collection;
    _assignedCardContainer = &tile;
    _assignedUpgradeOrUsePopup = &upgradeOrUsePopup;
    _assignedUpgradePopup = &upgradePopup;
    tile.EventCardClicked.Add(this, [this] { _cardTutorPassed = true; });
    upgradeOrUsePopup.OnUseButtonClickedNonResettable.Add(this, [this] {
        _useTutorPassed = true;
        // Reported from the listener and not from the routine, which notices the flag only when it
        // next polls.
        if (_showUseTutor) _onPartDone(CollectionTutorPart::Use);
    });
    upgradeOrUsePopup.OnUpgradeButtonClickedNonResettable.Add(this, [this] { _upgradeButtonTutorPassed = true; });
    upgradePopup.EventUpgradeCard.Add(this, [this] {
        _upgradeCardTutorPassed = true;
        if (_showUpgradeTutor) _onPartDone(CollectionTutorPart::Upgrade);
    });
    upgradePopup.EventClose.Add(this, [this] { _closeUpgradePopupTutorPassed = true; });
    return *this;
}

CollectionCardTutor& CollectionCardTutor::QueueUseTutor(bool isQueued) {
    _showUseTutor = isQueued;
    return *this;
}

CollectionCardTutor& CollectionCardTutor::QueueUpgradeTutor(bool isQueued) {
    _showUpgradeTutor = isQueued;
    return *this;
}

CollectionCardTutor& CollectionCardTutor::OnComplete(Action callback) {
    _onComplete.Add(std::move(callback));
    return *this;
}

CollectionCardTutor& CollectionCardTutor::OnPartDone(Callback<CollectionTutorPart> callback) {
    _onPartDone = std::move(callback);
    return *this;
}

CollectionCardTutor& CollectionCardTutor::DestroyOnComplete() {
    _destroyOnComplete = true;
    return *this;
}

CollectionCardTutor& CollectionCardTutor::Show() {
    // A run still waiting must end first, or two routines would compete for the same flags.
    _currentTutorRoutine.Stop();
    _currentTutorRoutine = StartRoutine(Guide());
    return *this;
}

// The reset comes first, since a callback may start the next tutor on the same tile and popups.
void CollectionCardTutor::Complete() {
    // Moved to a local because ResetAll clears _onComplete; the callbacks also no longer depend on
    // the component, which may be destroyed before they run.
    const Event<> callbacks = std::move(_onComplete);
    ResetAll();
    if (_destroyOnComplete) GetObject().Destroy();
    callbacks();
}

CollectionCardTutor& CollectionCardTutor::ResetAll() {
    // Before the first InitializeOn the pointers below are null, and after a reset there is
    // nothing left to undo, so in both cases the call changes nothing.
    if (!std::exchange(_isInitilized, false)) return *this;
    _currentTutorRoutine.Stop();
    _onComplete.Clear();
    _onPartDone = {};
    _showUpgradeTutor = _showUseTutor = false;

    SetCollectionLocked(false);
    _assignedCardContainer->SetTutorHandVisible(false);
    _assignedCardContainer->EventCardClicked.Remove(this);

    UpgradeOrUsePopup& choice = *_assignedUpgradeOrUsePopup;
    choice.SetTutorHandOnUpgradeButtonVisible(false).SetTutorHandOnUseButtonVisible(false);
    choice.SetUpgradeButtonIntractible(true).SetUseButtonInteractible(true);
    choice.OnUseButtonClickedNonResettable.Remove(this);
    choice.OnUpgradeButtonClickedNonResettable.Remove(this);

    UpgradeCardPopup& popup = *_assignedUpgradePopup;
    // Withdraws a free upgrade that the player has not taken, which would otherwise go to the next
    // ordinary purchase.
    popup.SetNextUpdateFree(false);
    popup.SetTutorOnUpgradeButtonVisible(false);
    popup.SetTutorOnCloseButtonVisible(false);
    popup.SetUpgradeButtonInteractible(true);
    popup.SetCloseButtonInteractible(true);
    popup.EventUpgradeCard.Remove(this);
    popup.EventClose.Remove(this);
    return *this;
}

// The lock covers the guided tile as well; GuideTap opens that one again afterwards.
void CollectionCardTutor::SetCollectionLocked(bool isLocked) {
    _collection->SetAllContainersInteractive(!isLocked).SetCreateCardButtonInteractible(!isLocked);
    _collection->View().sortedCollection->ScrollView().SetEnabled(!isLocked);
    _assignedCardContainer->SetGuidedLayer(isLocked ? _tileLayer : 0);
}

Routine CollectionCardTutor::Guide() {
    // A card without a further upgrade cannot raise EventUpgradeCard, so GuideUpgrade would wait
    // for it without end.
    if (_showUpgradeTutor && !NextUpgrade::Of(*_assignedCardContainer->AssignedCard()).isSoldOut) {
        co_await GuideUpgrade();
    }
    if (_showUseTutor) co_await GuideUse();
    Complete();
}

Routine CollectionCardTutor::GuideTap(std::string hintTerm) {
    SetCollectionLocked(true);
    _lblHint->SetTerm(hintTerm);
    _collection->View().sortedCollection->ScrollTo(*_assignedCardContainer);
    co_await NextFrame();

    // Must follow SetCollectionLocked, which switches off the tiles, this one included.
    _assignedCardContainer->SetIsInteractible(true);
    _assignedCardContainer->SetTutorHandVisible(true);
    co_await Passed(&_cardTutorPassed);
    // The tap has opened the next step, so the tile rests again while the popups are guided.
    _assignedCardContainer->SetIsInteractible(false);
    _assignedCardContainer->SetTutorHandVisible(false);
}

Routine CollectionCardTutor::GuideUpgrade() {
    co_await GuideTap("collection_tutor_upgrade");

    _assignedUpgradeOrUsePopup->SetTutorHandOnUpgradeButtonVisible(true);
    _assignedUpgradeOrUsePopup->SetUseButtonInteractible(false).SetUpgradeButtonIntractible(true);
    // Set before the player can press the upgrade button, so that the upgrade popup finds the
    // offer when it loads its price.
    _assignedUpgradePopup->SetNextUpdateFree();
    co_await Passed(&_upgradeButtonTutorPassed);

    _assignedUpgradeOrUsePopup->SetUseButtonInteractible(true).SetTutorHandOnUpgradeButtonVisible(false);
    // Closing now would leave the routine waiting for an upgrade that the player can no longer
    // reach.
    _assignedUpgradePopup->SetCloseButtonInteractible(false);
    _assignedUpgradePopup->SetUpgradeButtonInteractible(true);
    _assignedUpgradePopup->SetTutorOnUpgradeButtonVisible(true);
    co_await Passed(&_upgradeCardTutorPassed);

    _assignedUpgradePopup->SetTutorOnUpgradeButtonVisible(false);
    _assignedUpgradePopup->SetCloseButtonInteractible(true);
    // The free upgrade is spent and another would cost, so closing is the one step left. The
    // button stays off until ResetAll.
    _assignedUpgradePopup->SetUpgradeButtonInteractible(false);
    _assignedUpgradePopup->SetTutorOnCloseButtonVisible(true);
    co_await Passed(&_closeUpgradePopupTutorPassed);

    _assignedUpgradePopup->SetTutorOnCloseButtonVisible(false);
}

// Leaves the hand on the use button and the upgrade button off at its end, since Guide goes
// straight on to Complete, whose ResetAll restores both.
Routine CollectionCardTutor::GuideUse() {
    co_await GuideTap("collection_tutor_use");

    _lblHint->SetTerm("collection_tutor_useButton");
    _assignedUpgradeOrUsePopup->SetTutorHandOnUseButtonVisible(true);
    _assignedUpgradeOrUsePopup->SetUseButtonInteractible(true).SetUpgradeButtonIntractible(false);
    co_await Passed(&_useTutorPassed);
}

}  // namespace Brackwater
