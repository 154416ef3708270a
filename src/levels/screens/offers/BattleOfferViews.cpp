/*
 * Raises the clicks of the two offers as events and draws the card that is on offer. The card view
 * keeps two references: the copy that it puts on show, and the template behind it, which is what
 * CurrentCard hands to the code that grants the card.
 */
#include "levels/screens/offers/BattleOfferViews.h"

#include "battle/cards/Card.h"
#include "engine/core/Instantiate.h"
#include "framework/log/A.h"
#include "game/utils/ArrayEx.h"

namespace Brackwater {
namespace {

constexpr int CardDepth = 110;

}  // namespace

void InGameRVCardView::OnCreate() {
    FadingView::OnCreate();
    Forward(*btnFreeCard, OnFreeCardButtonClicked);
}

// The template, since the copy on show has the depth and the taps of a preview.
const Card* InGameRVCardView::CurrentCard() const {
    return _currentPrefab;
}

void InGameRVCardView::SetRandomCard() {
    // The old copy goes before a new one is drawn, so repeated showings do not pile up cards at
    // the origin.
    if (_currentCard) _currentCard->GetObject().Destroy();
    _currentCard = _currentPrefab = nullptr;
    if (availableCards.empty()) {
        return A::Warning(fmt::format("[{}] Available cards list is empty, please check!", GetObject().Name()));
    }
    // Nothing rules out the previous card, so the same one can come up twice running.
    _currentPrefab = ArrayEx::GetRandom(availableCards);
    _currentCard = &Instantiate(*_currentPrefab, cardOrigin);
    _currentCard->Deactivate();
    _currentCard->SetElementsDepth(CardDepth);
}

void InGameRVCardView::Show() {
    FadingView::Show();
    SetRandomCard();
}

void InGameRVAddUnitView::OnCreate() {
    FadingView::OnCreate();
    Forward(*btnAddUnit, OnAddUnitButtonClicked);
}

}  // namespace Brackwater
