#pragma once

#include "engine/ui/layout/UIScrollView.h"
#include "meta/collection/screen/CardsGroupContainer.h"

namespace Brackwater {

class ShopButton;

/// One layout of the collection: a scrolling list of groups, one for each card category, and the screen's buttons.
class SortedCollection : public Component {
public:
    Event<> EventRandomDeck;
    Event<> EventBestDeck;

    UIButtonTrigger& MergeCardsButton() const { return *_mergeCardsButton; }
    ShopButton& GetBoostersButton() const { return *_getBustersButton; }
    UITable& Table() const { return *_table; }
    UIScrollView& ScrollView() const { return *_scrollView; }

    /// Lies behind the tiles, and takes the taps that miss them.
    UIButtonTrigger& ScrollViewButton() const { return *_scrollViewButton; }
    UIWidget& NewBestDeckVisualEffect() const { return *_newBestDeckVisualEffect; }

    /// Null for a category that has no group here.
    CardsGroupContainer* GetContainer(CardCategory category) const;
    const Tiles* GetCards(CardCategory category) const;

    /// A tile whose category has no group stays where it is.
    SortedCollection& AddCard(UpgradeableCardContainer& tile, bool reposition = false);
    SortedCollection& AddCards(const Tiles& tiles, bool reposition);

    SortedCollection& ClearCards(bool destroyTiles = false);
    SortedCollection& UpdateUnlockedCardsTexts();
    SortedCollection& Reposition(bool repositionContainers);
    /// The list ends above the deck buttons while they stand, and reaches down to the floor without them.
    SortedCollection& SetDeckButtonsVisible(bool isVisible);

    /// Glides the tile to the middle of the window, as far as the list allows.
    void ScrollTo(const UpgradeableCardContainer& tile);
    void StopScrolling();

    void OnCreate() override;

    DESCRIBE(SortedCollection, Component,
             FIELDS(_table, _containers, _sideMargin, _scrollView, _scrollViewButton, _buttons, _mergeCardsButton,
                    _getBustersButton, _deckButtonsContainer, _deckButtonsRoom, _btnRandomDeck, _btnBestDeck,
                    _newBestDeckVisualEffect))

private:
    const UIWidget& Window() const { return _scrollViewButton->Widget(); }
    float ListBottom();

    Ref<UITable> _table;
    std::vector<Ref<CardsGroupContainer>> _containers;
    float _sideMargin = 32;
    Ref<UIScrollView> _scrollView;
    Ref<UIButtonTrigger> _scrollViewButton;
    Ref<UILayout> _buttons;  // closes the gap of one that is hidden
    Ref<UIButtonTrigger> _mergeCardsButton;
    Ref<ShopButton> _getBustersButton;
    Ref<Object> _deckButtonsContainer;
    float _deckButtonsRoom = 0;        // how much higher the list ends while the deck buttons stand below it
    std::optional<float> _listBottom;  // the window's margin from the bottom without them, as the template has it
    Ref<UIButtonTrigger> _btnRandomDeck;
    Ref<UIButtonTrigger> _btnBestDeck;
    Ref<UIWidget> _newBestDeckVisualEffect;
};

}  // namespace Brackwater
