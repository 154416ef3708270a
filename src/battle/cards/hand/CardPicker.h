#pragma once

#include "battle/cards/Card.h"

namespace Engine {
class UIGrid;
class UIPanel;
}  // namespace Engine

namespace Brackwater {

/// The marker on a picker card that costs a ticket or a rewarded video.
class CardDiscountContainer : public Component {
public:
    void ShowPreloader(bool isLoading);
    void SwitchRewardForTicketsState(bool isTicket);

    DESCRIBE(CardDiscountContainer, Component, FIELDS(_preloader, _rewardedIcon, _ticketIcon))

private:
    Ref<Object> _preloader;
    Ref<Object> _rewardedIcon;
    Ref<Object> _ticketIcon;
};

/// The panel on which a level offers bonus cards, in one row on a board that widens to hold them.
class CardPicker : public UIElement {
public:
    /// `isAboveOffers`: the battle's offers are on the screen, and the board rises above them.
    void Show(bool isAboveOffers);
    void Hide();

    /// Every card leaves the grid and fades out.
    void Clear();
    void UpdateHeader(int cardsLeft);
    Card& AddCard(const Card& prefab, bool isRewarded);

    /// The card leaves the grid and fades out, and the others are centred again.
    void RemoveCard(Card& card);

    /// Those still on offer.
    const std::vector<Ref<Card>>& Cards() const { return _cards; }

    DESCRIBE(CardPicker, UIElement,
             FIELDS(_header, _grid, _cardDiscountPrefab, _panel, _board, _place, _placeAboveOffers, _boardScale,
                    _boardPadding, _leastColumns),
             PROPERTIES(Cards))

private:
    /// Sizes the board for the cards on it, and shrinks it where the screen is too narrow for their row.
    void FitBoard();

    Ref<UILabel> _header;
    Ref<UIGrid> _grid;
    Ref<CardDiscountContainer> _cardDiscountPrefab;
    Ref<UIPanel> _panel;
    Ref<UIWidget> _board;
    Ref<UIWidget> _place;             // where the board stands
    Ref<UIWidget> _placeAboveOffers;  // where it stands while the battle's offers are up
    float _boardScale = 1;            // at most
    float _boardPadding = 0;          // between the row of cards and each side of the board, in the board's units
    int _leastColumns = 1;            // the narrowest board has room for this many cards, and for its header
    std::vector<Ref<Card>> _cards;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
