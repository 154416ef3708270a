/*
 * Opens the bonus-card picker and feeds it cards at short intervals. Activate either spawns them
 * at once or waits for the game to start; SpawnCards then opens the picker and schedules one
 * ShowNextCard for each card.
 */
#include "battle/cards/dealing/AvailablePickerCards.h"

#include "battle/cards/hand/CardsSystem.h"
#include "framework/core/RookEngine.h"
#include "framework/delayed/RookDelayed.h"
#include "framework/extensions/ListExtension.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {

void AvailablePickerCards::Start() {
    if (activateOnStart) Activate();
}

void AvailablePickerCards::Activate() {
    // The flag is set even when the picker is not in use, so a later call does nothing either.
    if (std::exchange(_isActive, true) || !_isEnabled) return;
    if (!activateOnStart) return SpawnCards();
    The<LobbyController>().OnGameStarted.Add(this, &AvailablePickerCards::SpawnCards);
}

void AvailablePickerCards::SpawnCards() {
    if (_availableCardsCount <= 0 || !HasCardsToShow()) return;

    auto& hand = The<CardsSystem>();
    hand.RegisterAvailablePickerCardsInstance(*this);
    hand.SetAllCardsInteractible(false).SetCardPickerCardsCount(_availableCardsCount).ShowCardPicker();
    for (size_t i = 0; i < _cards.size() + _rewardedCards.size(); ++i) {
        RookDelayed::Call(this, _spawnInterval * float(i), &AvailablePickerCards::ShowNextCard);
    }
}

void AvailablePickerCards::ShowNextCard() {
    // Rewarded cards come only after the ordinary list has run out.
    const bool isRewarded = _cards.empty();
    if (const Card* card = ListExtension::PopFirst(isRewarded ? _rewardedCards : _cards)) {
        The<CardsSystem>().AddCardPickerCard(*card, isRewarded);
    }
}

}  // namespace Brackwater
