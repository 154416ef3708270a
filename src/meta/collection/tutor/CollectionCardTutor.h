#pragma once

#include "engine/ui/UILabel.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class CollectionController;
class UpgradeableCardContainer;
class UpgradeCardPopup;
class UpgradeOrUsePopup;

/// What the player does for a part of a card's guide: the free upgrade granted, or the card put into the deck.
enum class CollectionTutorPart { Upgrade, Use };

/// Guides the player through one card of the collection: first through a free upgrade, then into the deck, each if it
/// is queued. Its template shades and shields the whole screen, but for the card's tile and the popups.
class CollectionCardTutor : public Component {
public:
    CollectionCardTutor& InitializeOn(CollectionController& collection, UpgradeableCardContainer& tile,
                                      UpgradeOrUsePopup& upgradeOrUsePopup, UpgradeCardPopup& upgradePopup);
    CollectionCardTutor& QueueUseTutor(bool isQueued);

    /// The upgrade part is left out for a card that has no upgrade left.
    CollectionCardTutor& QueueUpgradeTutor(bool isQueued);
    CollectionCardTutor& OnComplete(Action callback);

    /// Runs in the frame in which a queued part is done, so that what it gave is stored with it.
    CollectionCardTutor& OnPartDone(Callback<CollectionTutorPart> callback);
    CollectionCardTutor& DestroyOnComplete();

    /// Starts from the beginning. With nothing queued it completes inside this call.
    CollectionCardTutor& Show();

    /// Ends here, as if every step had been done.
    void Complete();

    /// Stops without completing, and leaves the tile and the popups as it found them.
    CollectionCardTutor& ResetAll();

    DESCRIBE(CollectionCardTutor, Component, FIELDS(_lblHint, _tileLayer), PROPERTIES(_assignedCardContainer))

private:
    Routine Guide();
    Routine GuideUpgrade();
    Routine GuideUse();
    Routine GuideTap(std::string hintTerm);
    void SetCollectionLocked(bool isLocked);

    Ref<UILabel> _lblHint;
    int _tileLayer = 0;  // above the template's shield

    Ref<CollectionController> _collection;
    Ref<UpgradeableCardContainer> _assignedCardContainer;
    Ref<UpgradeOrUsePopup> _assignedUpgradeOrUsePopup;
    Ref<UpgradeCardPopup> _assignedUpgradePopup;
    Event<> _onComplete;
    Callback<CollectionTutorPart> _onPartDone;
    RoutineHandle _currentTutorRoutine;
    bool _isInitilized = false;
    bool _showUpgradeTutor = false;
    bool _showUseTutor = false;
    bool _destroyOnComplete = false;

    // Each is set by what the player does, and cleared by the step that waits for it.
    bool _cardTutorPassed = false;
    bool _upgradeButtonTutorPassed = false;
    bool _upgradeCardTutorPassed = false;
    bool _closeUpgradePopupTutorPassed = false;
    bool _useTutorPassed = false;
};

}  // namespace Brackwater
