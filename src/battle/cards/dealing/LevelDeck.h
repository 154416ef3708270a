#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/entities/RookNodeList.h"

namespace Brackwater {

class AvailablePickerCards;
class Card;

/// The cards that one stage deals, and its bonus-card picker if it has one. Dealing uses the list up.
class LevelDeck : public Component {
public:
    std::vector<Ref<Card>> levelDeck;

    std::vector<Ref<Card>>& Cards() { return levelDeck; }
    void SetCards(std::vector<Ref<Card>> cards) { levelDeck = std::move(cards); }
    AvailablePickerCards* GetAvailablePickerCards() const { return _availablePickerCards; }
    void SetAvailablePickerCards(AvailablePickerCards* picker);

    /// A picker on or below a deck belongs to it, and waits for its stage.
    void OnCreate() override;

    DESCRIBE(LevelDeck, Component, FIELDS(levelDeck, _availablePickerCards))

private:
    Ref<AvailablePickerCards> _availablePickerCards;
};

struct LevelDeckNode : RookNode<LevelDeck> {};

/// The decks of a level of several stages, in their order. Where none are listed, those below it are taken.
class DecksContainer : public Component {
public:
    std::vector<Ref<LevelDeck>> decks;

    /// Null past the end.
    LevelDeck* GetDeck(int index) const;
    Card* GetCard(int deckIndex, int cardIndex) const;

    /// The cards of the first deck, as they were before any was dealt.
    const std::vector<Ref<Card>>& DefaultDeck() const { return defaultDeck; }
    void GetAllDecksFromScene();

    void OnCreate() override;

    DESCRIBE(DecksContainer, Component, FIELDS(decks, defaultDeck))

private:
    std::vector<Ref<Card>> defaultDeck;
};

}  // namespace Brackwater
