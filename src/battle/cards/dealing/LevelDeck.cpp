/*
 * Holds the cards of each stage and hands them out by index, with null for an index outside the
 * list. On creation a deck looks for its picker, and a container with no decks listed collects
 * those below it.
 */
#include "battle/cards/dealing/LevelDeck.h"

#include "battle/cards/dealing/AvailablePickerCards.h"
#include "framework/extensions/ListExtension.h"

namespace Brackwater {

void LevelDeck::SetAvailablePickerCards(AvailablePickerCards* picker) {
    _availablePickerCards = picker;
}

void LevelDeck::OnCreate() {
    if (_availablePickerCards) return;
    _availablePickerCards = GetComponentInChildren<AvailablePickerCards>();
    // Cleared so that the picker's own Start does not activate it; a picker assigned beforehand
    // keeps its setting.
    if (_availablePickerCards) _availablePickerCards->activateOnStart = false;
}

LevelDeck* DecksContainer::GetDeck(int index) const {
    return ListExtension::HasIndex(decks, index) ? decks[index].Get() : nullptr;
}

Card* DecksContainer::GetCard(int deckIndex, int cardIndex) const {
    const LevelDeck* deck = GetDeck(deckIndex);
    return deck && ListExtension::HasIndex(deck->levelDeck, cardIndex) ? deck->levelDeck[cardIndex].Get() : nullptr;
}

void DecksContainer::GetAllDecksFromScene() {
    const auto found = GetObject().GetComponentsInChildren<LevelDeck>();
    decks.assign(found.begin(), found.end());
    // A copy, because dealing empties the deck's own list.
    if (!decks.empty()) defaultDeck = decks.front()->levelDeck;
}

void DecksContainer::OnCreate() {
    if (decks.empty()) GetAllDecksFromScene();
}

}  // namespace Brackwater
