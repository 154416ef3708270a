#pragma once

#include "framework/delayed/RookDelayed.h"
#include "meta/collection/screen/CollectionView.h"
#include "meta/collection/screen/DeckEditor.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

enum class CollectionTutorPart;

/// The Cards tab, where the player builds the deck and upgrades cards. It makes a tile for every card when it opens,
/// keeps the tiles up to date and hosts the popups and the tutor; its `DeckEditor` changes the hand.
class CollectionController : public ScreenController<CollectionView> {
public:
    /// Neither does anything a second time.
    void Show() override;
    void Hide() override;
    bool IsShown() const { return _showed; }

    /// Each adds a callback that runs once, at the end of the next `Show` or `Hide`.
    CollectionController& OnShowed(Action callback);
    CollectionController& OnHided(Action callback);

    /// Completes at once when the card has no tile. `onPartDone` runs in the frame of each part that the player does.
    CollectionController& ShowTutorOnCard(std::string_view universalKey, bool useButtonTutor, bool upgradeButtonTutor,
                                          Action onComplete, Callback<CollectionTutorPart> onPartDone = {});
    CollectionController& HideAllTutorials();

    /// Holds for each tile until it is next refreshed.
    CollectionController& SetAllContainersInteractive(bool isInteractive);
    CollectionController& SetCreateCardButtonInteractible(bool isInteractible);

    UpgradeableCardContainer* GetCardInCollection(std::string_view universalKey) const;
    bool CanInsertToDeck(const Card&, int) const { return true; }
    void ShowUpgradeCardPopupHandler(Card& card);

    DESCRIBE(CollectionController, ScreenControllerBase, PROPERTIES(IsShown, _upgradeableCards, _currentTutor))

private:
    void OnAdded() override;
    void HookLayout(SortedCollection& layout);
    SortedCollection& Layout() const { return *View().sortedCollection; }

    void CreateTiles();
    void AddTile(const Card& prefab);
    void DestroyTiles();
    void UpdateVisualCard(std::string_view universalKey);
    void UpdateVisualCard(UpgradeableCardContainer& tile);
    void UpdateAllVisualcards();
    void UpdateNewBestDeckEffect();

    void TapOnCardHandler(Card& card);
    void CardReplacedHandler(const Card& card);
    void BestDeckButtonHandler();
    void UpgradeCardButtonHandler(UpgradeableCardContainer& tile, bool isPaidWithCoins);
    void PunchUpgradedTile(float seconds);
    void Unlock();
    void SettleUpgrade();

    // CollectionControllerFlows.cpp
    void CreateCardHandler();
    void MergeClosedHandler();
    void UpdateBoostersButton();
    void BoosterButtonHandler();
    void OpenBoosters();
    void ShowUpgradeOrUsePopup(UpgradeableCardContainer& tile);

    Tiles _upgradeableCards;  // in the order they were made
    DeckEditor _deck{_upgradeableCards};
    Ref<CollectionCardTutor> _currentTutor;
    Ref<UpgradeableCardContainer> _lastUpgradedContainer;
    Event<> _onShowed;
    Event<> _onHided;
    DelayedCall _cleanUp;
    DelayedCall _unlock;
    bool _showed = false;
};

}  // namespace Brackwater
