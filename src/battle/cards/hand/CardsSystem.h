#pragma once

#include <string_view>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/cards/hand/CardsView.h"
#include "framework/core/Systems.h"
#include "game/scenarios/Menu.h"

namespace Brackwater {

class AvailablePickerCards;
class Game;

/// The hand: the row of cards at the bottom of the screen, each on its own rail. It turns taps and upward drags into a
/// selection, counts the cards left, lets the collection edit it and runs the bonus-card picker. It neither deals cards
/// (`CardsSpawner`) nor aims them (`PlayerAttackMediator`).
class CardsSystem : public ISystem, public IExecuteSystem, public IController {
public:
    Event<Card&> OnCardSelected;
    Event<> OnCardUnselected;

    /// A used or eaten card has left the hand, and `CardsInHand` is already lower.
    Event<> OnCardDestroyed;
    Event<Card&> OnShakingCardClicked;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    void Show() override { _view->Show(false); }
    void Hide() override { _view->Hide(false); }
    void ShowImmediately() { _view->Show(true); }
    void HideImmediately() { _view->Hide(true); }

    /// Whether drags are followed.
    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }

    // The cards

    const std::vector<Ref<Card>>& CurrentCards() const { return _currentCards; }
    int CardsInHand() const { return int(_currentCards.size()); }
    Card* SelectedCard() const { return _selectedCard; }
    int GetCardsCount(std::string_view universalKey) const;
    int GetCardsCountWithoutRandoms() const;
    int GetCardsCountWithoutUnknowns() const;
    int GetCardsCountWithoutRandomsAndUnknowns() const;
    Card* GetFirstUnknownCard() const;

    /// Empties the hand and the picker. Shaking, highlight and tappability stay as they are.
    CardsSystem& Reset();

    /// Null for a consumable card of which the inventory has no spare copy.
    Card* AddCard(const Card& prefab, bool forceNonConsumable);

    /// Null when the player has unlocked none of the catalogue's random cards.
    Card* AddRandomCard();
    void RemoveCard(Card& card);
    CardsSystem& ReplaceRandomCardsWithRandom();

    /// Selecting the selected card puts it back.
    void SelectCard(Card& card);
    void ResetDrag() { _draggableCard = nullptr; }
    CardsSystem& SetAllCardsInteractible(bool isInteractible);
    void UpdateCardsData();

    /// Puts the cards, last to first and without placeholders, into the save record.
    static void SaveDeck(const std::vector<Ref<Card>>& cards);

    // The layout

    /// Moving to the Game position starts the game: it spends the consumable cards.
    CardsSystem& ChangePosition(DeckPositionKind kind);
    CardsSystem& ChangeCardsRailsKind(CardsRailsKind kind);

    /// Fits the Game position above the ad banner.
    CardsSystem& UpdateDeckGamePosition();

    const CardsView& View() const { return *_view; }

    /// The parent for copies of cards that are made out of sight.
    Object& InvisibleContainer() const { return *_view->invisibleContainer; }
    CardPicker& GetCardPicker() const { return *_view->cardPicker; }

    // Editing from the collection (CardsSystemEditing.cpp)

    /// The card flies into a new first slot.
    Card& AddExistingCard(Card& card);
    void ReplaceCardWithExisting(Card& oldCard, Card& newCard);
    void SetAllCardsHighlightState(bool visible, bool highlightUnknownCards, bool highlightRandomCards);
    void StartShakingDeck(bool highlightCards);
    void StopShakingDeck();
    void HandleCardClick(Card& card);

    // The bonus-card picker (CardsSystemPicker.cpp)

    void RegisterAvailablePickerCardsInstance(AvailablePickerCards& content);
    CardsSystem& SetCardPickerCardsCount(int count);
    CardsSystem& ShowCardPicker();
    CardsSystem& HideCardPicker();
    void AddCardPickerCard(const Card& prefab, bool isRewarded);
    void PickCard(Card& card);
    void HandleCardPicked(Card& card, bool isRewarded);

    DESCRIBE(CardsSystem, ISystem, INJECT(_game),
             PROPERTIES(CurrentCards, CardsInHand, SelectedCard, _view, _shakingDeck, _cardsInteractible,
                        _cardPickerCardsLeft))

private:
    void FollowPointer();
    void StartGame();
    void Unselect();
    void Adopt(Card& card, CardRail& rail);
    void ApplyHandState(Card& card);
    void Forget(Card& card);
    CardRail& TakeOut(Card& card);
    void CardUsedHandler(Card& card);
    void Realign() { _view->Realign(_cardRails); }

    void FlyIn(Card& card, Vec3 destination, Action arrived);
    void SaveEditedDeck() const;
    void Shake() const;
    void SettleCards();

    void PayWithVideo(Card& card);
    void UpdatePickerMarkers() const;
    void ClosePicker();
    void ClosePickerIfExhausted();

    Ref<Game> _game;
    Ref<CardsView> _view;
    std::vector<Ref<CardRail>> _cardRails;  // card i sits on rail i
    std::vector<Ref<Card>> _currentCards;
    Ref<Card> _selectedCard;
    Ref<Card> _draggableCard;  // under the press that is being followed
    float _dragStartY = 0;
    bool _isEnabled = true;
    bool _cardsInteractible = true;

    std::vector<Ref<Card>> _shakingCards;
    std::vector<Tween> _flights;
    TweenSlot _shakingRamp;
    float _currentShakingRange = 0;  // degrees
    bool _shakingDeck = false;
    bool _cardsHighlighted = false;

    Ref<AvailablePickerCards> _availablePickerCards;
    int _cardPickerCardsLeft = 0;
};

}  // namespace Brackwater
