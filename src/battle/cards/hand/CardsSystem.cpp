/*
 * Keeps the hand as two parallel lists, with card i on rail i, and changes them through a few
 * shared steps. AddCard copies a prefab onto a new rail, Adopt subscribes to the card, Realign
 * lays the rails out and ApplyHandState gives the card the hand's current modes. TakeOut undoes
 * this for Reset, RemoveCard and CardUsedHandler. Execute turns a press and an upward drag into
 * SelectCard, which reports to listeners through events. AddedToEngine has to create the view
 * before cards can be added.
 */
#include "battle/cards/hand/CardsSystem.h"

#include "battle/cards/Placeholders.h"
#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardRail.h"
#include "engine/core/Input.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/startup/Game.h"
#include "game/utils/ObjectFactory.h"
#include "meta/progression/missions/MissionManager.h"
#include "ui/kit/screen/ScreenHelper.h"

namespace Brackwater {
namespace {

constexpr int DepthPerSlot = 100;
constexpr float ShrinkSeconds = 0.2f;
// Longer than ShrinkSeconds, so a removed card has finished shrinking when it is destroyed.
constexpr float RailRemovalSeconds = 0.3f;
constexpr float GapAboveBanner = 0.17f;  // world units

/// Its copies come out of the inventory. A card that only a video unlocks is never counted.
bool IsCounted(const Card& card) {
    // A card without an entry in the collection registry still counts, as long as it is
    // consumable.
    const auto& collection = Catalogue().CollectionCardsRegistry();
    const auto entry = collection.find(card.UniversalKey());
    return card.IsConsumable() && (entry == collection.end() || !entry->second.rvOnly);
}

template <class Kind>
int CountOtherThan(const std::vector<Ref<Card>>& cards) {
    return int(std::ranges::count_if(cards, [](const Card* card) { return !card->Is<Kind>(); }));
}

}  // namespace

void CardsSystem::AddedToEngine() {
    // Injection comes first, because the next line already needs _game.
    RookInject::Inject(this);
    Object& root = _game->UiRoot().GetObject();
    _view = ObjectFactory::Create<CardsView>("UI/CardsView/CardsView", &root);
    if (!_view) return;
    _view->SetAnchor(root, -10, 10, 10, -10);
    _view->SetActive(false);
    HideCardPicker();
}

void CardsSystem::RemovedFromEngine() {
    if (_view) _view->GetObject().Destroy();
}

void CardsSystem::Execute() {
    // Runs even while the system is disabled; Disable stops the drags and the shaking, not the
    // closing of the picker.
    ClosePickerIfExhausted();
    if (!_isEnabled) return;
    FollowPointer();
    if (_shakingDeck) Shake();
}

void CardsSystem::FollowPointer() {
    const float y = Input::PointerPosition().y;
    if (Input::PointerWentDown()) {
        const UIWidget* touched = UICamera::WidgetAt(Input::PointerPosition());
        Card* card = touched ? touched->GetComponent<Card>() : nullptr;
        if (!card || std::find(_currentCards.begin(), _currentCards.end(), card) == _currentCards.end()) return;

        if (!_draggableCard) HandleCardClick(*card);
        _draggableCard = card;
        _dragStartY = y;
    } else if (Input::PointerWentUp()) {
        ResetDrag();
    } else if (_draggableCard && Input::PointerIsHeld()) {
        const float share = GameSettings::Instance()->gameplaySettings->dragActivationYOffsetInPercents;
        // The drag is emptied before the selection. Otherwise the next frame would select the same
        // card again, which puts it back.
        if (y - _dragStartY >= share * float(Screen::Height())) SelectCard(*std::exchange(_draggableCard, {}));
    }
}

int CardsSystem::GetCardsCount(std::string_view universalKey) const {
    return int(std::ranges::count(_currentCards, universalKey, [](const Card* card) { return card->UniversalKey(); }));
}

int CardsSystem::GetCardsCountWithoutRandoms() const {
    return CountOtherThan<RandomCard>(_currentCards);
}

int CardsSystem::GetCardsCountWithoutUnknowns() const {
    return CountOtherThan<UnknownCard>(_currentCards);
}

int CardsSystem::GetCardsCountWithoutRandomsAndUnknowns() const {
    return CountOtherThan<PlaceholderCard>(_currentCards);
}

Card* CardsSystem::GetFirstUnknownCard() const {
    const auto found = std::ranges::find_if(_currentCards, [](const Card* card) { return card->Is<UnknownCard>(); });
    return found != _currentCards.end() ? found->Get() : nullptr;
}

// Flights and tweens are finished first, so that no landing callback runs later for a destroyed
// card. TakeOut also drops the OnDestroyed subscription, so clearing the hand does not count as
// playing its cards.
CardsSystem& CardsSystem::Reset() {
    SettleCards();
    while (!_currentCards.empty()) {
        // Refers to the card itself, not to its list entry, so it outlives the erase in TakeOut.
        // That erase is also what ends the loop.
        Card& card = *_currentCards.back();
        TakeOut(card).GetObject().Destroy();
        card.GetObject().Destroy();
    }

    _availablePickerCards = nullptr;
    if (std::exchange(_cardPickerCardsLeft, 0) > 0) HideCardPicker();
    GetCardPicker().Clear();
    return *this;
}

// Unless forced, a counted card needs a copy that is not yet in the hand: with 2 owned and 1 in
// the hand it is added, with 2 in the hand the result is null. With forceNonConsumable the
// inventory is not asked, and the result is never null.
Card* CardsSystem::AddCard(const Card& prefab, bool forceNonConsumable) {
    const bool isCounted = IsCounted(prefab);
    int owned = 0;
    if (isCounted && !forceNonConsumable) {
        owned = Inventory::GetItems(*prefab.entityData);
        if (owned <= GetCardsCount(prefab.UniversalKey())) return nullptr;
    }

    CardRail& rail = _view->AddRail();
    Card& card = Instantiate(prefab, &rail.GetObject(), [](Object& copy) {
        copy.SetLocalPosition(Vec3(0));
        copy.SetLocalRotation(NoRotation);
        copy.SetLocalScale(1);
    });
    card.SetQuantityText(isCounted ? owned : Card::Unlimited);
    card.LocalPopup(rail.CardPosition().y);
    Adopt(card, rail);

    // Rail and card are appended together to keep the indices equal. Both must be in the lists
    // before Realign counts the rails and ApplyHandState sets the depths.
    _cardRails.emplace_back(&rail);
    _currentCards.emplace_back(&card);
    Realign();
    ApplyHandState(card);
    return &card;
}

Card* CardsSystem::AddRandomCard() {
    std::vector<const Card*> eligible;
    for (const Card* card : Catalogue().RandomCards()) {
        // The two limits differ: a card with unlockAtLevel 5 is still out at level index 5 and
        // joins at 6, while the diorama index only has to be reached.
        const bool isUnlocked = card->unlockAtLevel < Saved().displayLevelIndex &&
                                card->unlockAtDioramaIndex <= Saved().lastCompletedDioramaIndex;
        if (isUnlocked) eligible.push_back(card);
    }
    return eligible.empty() ? nullptr : AddCard(*eligible[Random::Range(0, int(eligible.size()))], true);
}

// The card leaves the lists at once, so counts are right immediately, while its objects live on
// for the shrinking. Cards that are not in the hand are ignored.
void CardsSystem::RemoveCard(Card& card) {
    if (std::find(_currentCards.begin(), _currentCards.end(), &card) == _currentCards.end()) return;

    Object& rail = TakeOut(card).GetObject();
    // Older tweens are killed before the shrinking starts, so that none of them works against it.
    Tween::KillAll(&rail);
    Tween::KillAll(&card.GetObject());
    Tween::Scale(&card, card.GetObject(), Vec3(0), ShrinkSeconds);
    rail.DestroyAfter(RailRemovalSeconds);
    card.GetObject().DestroyAfter(RailRemovalSeconds);
    Realign();
}

CardsSystem& CardsSystem::ReplaceRandomCardsWithRandom() {
    // Walks backwards because RemoveCard shifts the later cards down and AddRandomCard appends.
    // From [R, A, R], slot 2 is replaced in place, then slot 0 goes and its successor lands at the
    // end, so no new card is visited. If nothing is unlocked, the hand just gets shorter.
    for (int i = CardsInHand() - 1; i >= 0; --i) {
        if (!_currentCards[i]->Is<RandomCard>()) continue;
        RemoveCard(*_currentCards[i]);
        AddRandomCard();
    }
    return *this;
}

void CardsSystem::SelectCard(Card& card) {
    // Has to be read before Unselect, which clears _selectedCard. When the selection moves to
    // another card, listeners get OnCardUnselected first and OnCardSelected second.
    const bool wasSelected = _selectedCard == &card;
    Unselect();
    if (wasSelected) return;

    card.Select();
    _selectedCard = &card;
    OnCardSelected(card);
}

void CardsSystem::Unselect() {
    if (!_selectedCard) return;
    // The field is emptied before the card and the listeners are told, so they already see a hand
    // without a selection.
    std::exchange(_selectedCard, {})->Unselect();
    OnCardUnselected();
}

CardsSystem& CardsSystem::SetAllCardsInteractible(bool isInteractible) {
    if (!isInteractible) {
        // A card that stayed selected could still be played.
        Unselect();
        ResetDrag();
    }
    // Nothing more to do if the flag was already so: cards that joined since then got their
    // tappability from ApplyHandState.
    if (std::exchange(_cardsInteractible, isInteractible) == isInteractible) return *this;
    for (Card* card : _currentCards) card->SetTappable(isInteractible && !card->Is<RandomCard>());
    return *this;
}

void CardsSystem::UpdateCardsData() {
    for (Card* card : _currentCards) card->LoadData();
}

void CardsSystem::SaveDeck(const std::vector<Ref<Card>>& cards) {
    // A hand of [A, unknown, B] is saved as [B, A].
    std::vector<Ref<Card>> deck(cards.rbegin(), cards.rend());
    std::erase_if(deck, [](const Card* card) { return card->Is<PlaceholderCard>(); });
    Saved().SetDeck(deck);
}

CardsSystem& CardsSystem::ChangePosition(DeckPositionKind kind) {
    // Spending does not depend on whether the view really moves: the view ignores a position it
    // already has, but each call with Game takes copies again.
    if (kind == DeckPositionKind::Game) StartGame();
    _view->ChangePosition(kind, false);
    return *this;
}

void CardsSystem::StartGame() {
    UpdateCardsData();
    const bool spends = Saved().displayLevelIndex >= CollectionUnlockLevelIndex("[CardsSystem]");
    for (Card* card : _currentCards) {
        card->SetQuantityTextVisible(false);
        if (!card->IsConsumable()) {
            card->SetQuantityText(Card::Unlimited);
        } else if (spends && IsCounted(*card)) {
            // One copy goes per card, so twins show different numbers: with 3 owned and two in the
            // hand, the first gets 2 and the second 1. Below the collection's unlock level nothing
            // is taken.
            Inventory::RemoveItems(*card->entityData, 1);
            card->SetQuantityText(Inventory::GetItems(*card->entityData));
        }
    }
    Inventory::Save();
}

CardsSystem& CardsSystem::ChangeCardsRailsKind(CardsRailsKind kind) {
    _view->cardsRailsKind = kind;
    Realign();
    return *this;
}

// Shifts the Game place by the gap between the wanted and the present height of the fan's lowest
// corner. With the banner top at -0.8 the corner belongs at -0.63; if it is at -0.7, the place
// goes up by 0.07. Only the place moves, and the hand follows at the next UpdateDeckPosition.
CardsSystem& CardsSystem::UpdateDeckGamePosition() {
    ScreenHelper* screen = ScreenHelper::Instance();
    if (!screen || _cardRails.empty()) return *this;

    screen->UpdateBannerWidget();
    const float wanted = screen->BannerTop().Position().y + GapAboveBanner;
    _view->AdjustDeckPosition(DeckPositionKind::Game, wanted - _view->BottomLeftInGame(CardsInHand()).y);
    return *this;
}

void CardsSystem::Adopt(Card& card, CardRail& rail) {
    card.SetCardRail(&rail);
    card.SetQuantityTextVisible(false);
    card.OnClick.Add(this, &CardsSystem::SelectCard);
    card.OnDestroyed.Add(this, &CardsSystem::CardUsedHandler);
}

// Brings a card that joins late in line with the hand: shaking, highlight and tappability. It then
// renumbers the depths, so slot 3 starts at 300, but leaves the selected card's depth alone.
void CardsSystem::ApplyHandState(Card& card) {
    const bool isEditable = !card.Is<RandomCard>();
    if (_shakingDeck && isEditable) _shakingCards.emplace_back(&card);
    if (_cardsHighlighted && isEditable) card.ShowHighlight();
    card.SetTappable(_cardsInteractible && isEditable);
    for (int i = 0; i < CardsInHand(); ++i) {
        if (_currentCards[i] != _selectedCard) _currentCards[i]->SetElementsDepth(i * DepthPerSlot);
    }
}

// Undoes Adopt and clears every reference the hand holds to the card outside its main lists. If it
// stayed in _shakingCards, Shake would go on turning a card that is gone.
void CardsSystem::Forget(Card& card) {
    card.OnClick.Remove(this);
    card.OnDestroyed.Remove(this);
    card.Deactivate();
    std::erase(_shakingCards, &card);
    if (_draggableCard == &card) ResetDrag();
    if (_selectedCard != &card) return;
    _selectedCard = nullptr;
    OnCardUnselected();
}

// Erases card and rail together, which keeps card i on rail i. The caller must destroy the
// returned rail and then call Realign if cards remain.
CardRail& CardsSystem::TakeOut(Card& card) {
    CardRail& rail = *card.GetCardRail();
    std::erase(_cardRails, &rail);
    std::erase(_currentCards, &card);
    Forget(card);
    return rail;
}

// Reached when a card is destroyed from outside the hand, since the hand's own removals
// unsubscribe first. Clearing the selection up front keeps Forget from raising OnCardUnselected.
void CardsSystem::CardUsedHandler(Card& card) {
    // A card that has been played is not "unselected": the aiming has let go of it already.
    if (_selectedCard == &card) _selectedCard = nullptr;
    TakeOut(card).GetObject().Destroy();
    Realign();
    MissionManager::IncrementMissionObjective(MissionType::PLAY_CARD);
    OnCardDestroyed();
}

}  // namespace Brackwater
