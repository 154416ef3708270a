#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;

/// What a stage offers in the bonus-card picker. Showing the cards uses the lists up; the picks are the hand's.
class AvailablePickerCards : public Component {
public:
    /// On: it activates itself and opens when the game starts. Off: it opens when its deck activates it.
    bool activateOnStart = true;

    std::vector<Ref<Card>>& Cards() { return _cards; }
    std::vector<Ref<Card>>& RewardedCards() { return _rewardedCards; }
    bool HasCardsToShow() const { return !_cards.empty() || !_rewardedCards.empty(); }

    /// Whether the stage has a picker at all.
    bool IsInUse() const { return _isEnabled; }
    void SetInUse(bool isInUse) { _isEnabled = isInUse; }
    int AvailableCardsCount() const { return _availableCardsCount; }
    void SetAvailableCardsCount(int count) { _availableCardsCount = count; }

    void Activate();
    void SpawnCards();

    void Start() override;

    DESCRIBE(AvailablePickerCards, Component,
             FIELDS(_cards, _rewardedCards, activateOnStart, _isEnabled, _availableCardsCount, _spawnInterval))

private:
    void ShowNextCard();

    std::vector<Ref<Card>> _cards;
    std::vector<Ref<Card>> _rewardedCards;  // for a ticket or a video
    bool _isEnabled = false;
    int _availableCardsCount = 3;
    float _spawnInterval = 0.025f;
    bool _isActive = false;
};

}  // namespace Brackwater
