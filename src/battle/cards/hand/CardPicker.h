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

/// The panel on which a level offers bonus cards.
class CardPicker : public UIElement {
public:
    void Show();
    void Hide();

    /// Every card leaves the grid and fades out.
    void Clear();
    void UpdateHeader(int cardsLeft);
    Card& AddCard(const Card& prefab, bool isRewarded);

    /// The card leaves the grid and fades out, and the others are centred again.
    void RemoveCard(Card& card);

    /// Those still on offer.
    const std::vector<Ref<Card>>& Cards() const { return _cards; }

    DESCRIBE(CardPicker, UIElement, FIELDS(_header, _grid, _cardDiscountPrefab, _panel), PROPERTIES(Cards))

private:
    Ref<UILabel> _header;
    Ref<UIGrid> _grid;
    Ref<CardDiscountContainer> _cardDiscountPrefab;
    Ref<UIPanel> _panel;
    std::vector<Ref<Card>> _cards;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
