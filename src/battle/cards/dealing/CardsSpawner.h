#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;
class DecksContainer;
class LevelDeck;

/// Deals the hand of each stage, card by card. Until the collection opens that is the level's own deck; from then on
/// the first hand is the player's saved deck, topped up with empty and random slots.
class CardsSpawner : public Component {
public:
    Ref<LevelDeck> levelDeck;  // of the present stage
    int randomCardsCount = 2;
    int totalCardsCount = 5;

    /// For a level of several stages.
    void SetDecksContainer(DecksContainer* decks);

    /// The hand is already empty when these return.
    void SpawnDeck(int index);
    void SpawnNextDeck() { SpawnDeck(_currentDeck + 1); }
    void SpawnCards();
    void TryShowCardsPicker();

    bool IsDealing() const { return _dealing.IsRunning(); }

    void Start() override;

    DESCRIBE(CardsSpawner, Component, FIELDS(levelDeck, _decksContainer, _isEnabled, randomCardsCount, totalCardsCount),
             PROPERTIES(IsDealing, _currentDeck))

private:
    Routine Deal();
    Routine DealLevelDeck();
    static Routine DealCards(std::vector<Ref<Card>> cards, bool forceNonConsumable);

    Ref<DecksContainer> _decksContainer;
    bool _isEnabled = true;
    int _currentDeck = -1;

    /// Owns the routine in the component's stead, so that dealing goes on while the diorama hides the level.
    Referable _dealer;
    RoutineHandle _dealing;
};

}  // namespace Brackwater
