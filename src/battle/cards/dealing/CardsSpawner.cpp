/*
 * Deals a stage's hand as a routine, one card at a time. Start deals the first deck, and later
 * calls to SpawnDeck or SpawnNextDeck pick another and restart the dealing. Deal chooses between
 * the level's deck and the saved one, and both go through DealCards into CardsSystem.
 */
#include "battle/cards/dealing/CardsSpawner.h"

#include "battle/cards/dealing/AvailablePickerCards.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "battle/cards/hand/CardsSystem.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

constexpr float SecondsPerCard = 0.1f;
constexpr std::string_view Sender = "[CardsSpawner]";

std::vector<Ref<Card>> Copies(Ref<Card> card, int count) {
    return std::vector(size_t(std::max(count, 0)), card);
}

}  // namespace

void CardsSpawner::Start() {
    if (!_isEnabled) return;
    The<LobbyController>().OnGameStarted.Add(this, &CardsSpawner::TryShowCardsPicker);
    // The index starts at -1, so this deals deck 0.
    SpawnNextDeck();
}

void CardsSpawner::SetDecksContainer(DecksContainer* decks) {
    _decksContainer = decks;
}

void CardsSpawner::SpawnDeck(int index) {
    _currentDeck = index;
    if (_decksContainer) levelDeck = _decksContainer->GetDeck(index);
    SpawnCards();
}

void CardsSpawner::SpawnCards() {
    // A deal still under way is stopped first, so that two routines never fill the hand together.
    _dealing.Stop();
    _dealing = Routines::Start(&_dealer, Deal());
}

void CardsSpawner::TryShowCardsPicker() {
    if (levelDeck && levelDeck->GetAvailablePickerCards()) levelDeck->GetAvailablePickerCards()->Activate();
}

Routine CardsSpawner::Deal() {
    auto& hand = The<CardsSystem>().Reset();
    const int unlockLevel = CollectionUnlockLevelIndex(Sender);
    if (_currentDeck == 0) {
        hand.SetAllCardsInteractible(false);  // until the fight button
        co_await Seconds(SecondsPerCard);
    }
    // Later stages always use their own deck, as does the first while the level is below the
    // unlock level.
    if (_currentDeck != 0 || Saved().displayLevelIndex < unlockLevel) {
        co_await DealLevelDeck();
        co_return;
    }

    // With 5 cards in total and 2 random, 3 are chosen: a saved deck of 4 is cut to 3, and one of
    // 2 leaves one place for an unknown card.
    const int chosenCount = std::max(totalCardsCount - randomCardsCount, 0);
    std::vector<Ref<Card>> saved = Saved().GetDeck();
    saved.resize(std::min(saved.size(), size_t(chosenCount)));
    co_await DealCards(std::move(saved), false);
    co_await DealCards(Copies(Catalogue().UnknownCard(), chosenCount - hand.CardsInHand()), false);
    co_await DealCards(Copies(Catalogue().RandomCard(), randomCardsCount), false);
    // On the unlock level itself, the hand just dealt becomes the saved deck.
    if (Saved().displayLevelIndex == unlockLevel) CardsSystem::SaveDeck(hand.CurrentCards());
}

Routine CardsSpawner::DealLevelDeck() {
    if (levelDeck) {
        co_await DealCards(std::exchange(levelDeck->Cards(), {}), true);
    } else {
        A::Error(fmt::format("Stage {} has no deck.", _currentDeck + 1), Sender, &GetObject());
    }
}

Routine CardsSpawner::DealCards(std::vector<Ref<Card>> cards, bool forceNonConsumable) {
    // The list is taken by value, so it lives in the routine across the waits.
    for (const Ref<Card>& card : cards) {
        co_await Seconds(SecondsPerCard);
        if (card) The<CardsSystem>().AddCard(*card, forceNonConsumable);
    }
}

}  // namespace Brackwater
