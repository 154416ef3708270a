#pragma once

#include <vector>

#include "ui/kit/pattern/FadingView.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

class Card;
class Unit;

/// The offer of one more card for the hand. Each showing draws another.
class InGameRVCardView : public FadingView {
public:
    Event<> OnFreeCardButtonClicked;

    Ref<RewardedButton> btnFreeCard;
    Ref<Object> cardOrigin;
    std::vector<Ref<Card>> availableCards;

    /// None when there are no cards to draw from.
    const Card* CurrentCard() const;
    void SetRandomCard();

    void Show() override;
    void OnCreate() override;

    DESCRIBE(InGameRVCardView, FadingView, FIELDS(btnFreeCard, cardOrigin, availableCards), PROPERTIES(_currentCard))

private:
    Ref<Card> _currentCard;
    Ref<Card> _currentPrefab;
};

/// The offer of more units for one of the player's squads.
class InGameRVAddUnitView : public FadingView {
public:
    Event<> OnAddUnitButtonClicked;

    Ref<RewardedButton> btnAddUnit;
    Ref<Unit> unitPrefab;
    int unitsAmount = 1;

    void OnCreate() override;

    DESCRIBE(InGameRVAddUnitView, FadingView, FIELDS(btnAddUnit, unitPrefab, unitsAmount))
};

}  // namespace Brackwater
