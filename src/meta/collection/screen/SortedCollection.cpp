/*
 * Lays out one variant of the card collection. Tiles are sorted into the group of their card's
 * category, and Reposition then arranges the groups, the buttons, the table and the scroll view.
 * Adding tiles does not arrange them unless asked, so a caller that adds without it has to call
 * Reposition afterwards. The window behind the tiles gives the groups their width and is also what
 * moves when the deck buttons come and go.
 */
#include "meta/collection/screen/SortedCollection.h"

namespace Brackwater {

void SortedCollection::OnCreate() {
    _btnRandomDeck->EventClick.Add(this, [this] { EventRandomDeck(); });
    _btnBestDeck->EventClick.Add(this, [this] { EventBestDeck(); });
}

CardsGroupContainer* SortedCollection::GetContainer(CardCategory category) const {
    const auto found = std::ranges::find(_containers, category, &CardsGroupContainer::GetCardCategory);
    return found != _containers.end() ? found->Get() : nullptr;
}

const Tiles* SortedCollection::GetCards(CardCategory category) const {
    const CardsGroupContainer* group = GetContainer(category);
    return group ? &group->Cards() : nullptr;
}

SortedCollection& SortedCollection::AddCard(UpgradeableCardContainer& tile, bool reposition) {
    if (CardsGroupContainer* group = GetContainer(tile.AssignedCard()->GetCardCategory())) group->AddCard(tile);
    return reposition ? Reposition(true) : *this;
}

SortedCollection& SortedCollection::AddCards(const Tiles& tiles, bool reposition) {
    // Added without repositioning, so the whole batch is arranged once at the end.
    for (UpgradeableCardContainer* tile : tiles) AddCard(*tile);
    return reposition ? Reposition(true) : *this;
}

SortedCollection& SortedCollection::ClearCards(bool destroyTiles) {
    for (CardsGroupContainer* group : _containers) group->ClearCards(destroyTiles);
    return *this;
}

SortedCollection& SortedCollection::UpdateUnlockedCardsTexts() {
    for (CardsGroupContainer* group : _containers) group->UpdateUnlockedCardsText();
    return *this;
}

SortedCollection& SortedCollection::Reposition(bool repositionContainers) {
    if (repositionContainers) {
        // A margin is taken from both sides: a window 720 wide with margins of 32 gives 656. The
        // groups go first, because the table and the scroll view below depend on their sizes.
        for (CardsGroupContainer* group : _containers) group->Reposition(Window().Width() - 2 * _sideMargin);
    }
    _buttons->Reposition();
    _table->Reposition();
    _scrollView->UpdatePosition();
    return *this;
}

SortedCollection& SortedCollection::SetDeckButtonsVisible(bool isVisible) {
    _deckButtonsContainer->SetActive(isVisible);
    UIAnchors anchors = Window().Anchors();
    // With a template margin of 100 and room of 80 the list ends at 180, and at 100 again without
    // the buttons. Starting from the remembered margin keeps repeated calls from adding up.
    anchors.bottom = ListBottom() + (isVisible ? _deckButtonsRoom : 0);
    _scrollViewButton->Widget().SetAnchors(anchors);
    return *this;
}

// Read when first needed: a layout that has never been switched on has had no `OnCreate`, and may already be told
// about the buttons.
float SortedCollection::ListBottom() {
    if (!_listBottom) _listBottom = Window().Anchors().bottom.value_or(0);
    return *_listBottom;
}

void SortedCollection::ScrollTo(const UpgradeableCardContainer& tile) {
    const Object& content = _scrollView->GetObject();
    Vec3 position = content.LocalPosition();
    // Shifts the content by the tile's offset: with the window's centre at 0 and the tile at -500
    // in the content, the content goes to 500.
    position.y = Window().LocalRect().Center().y - content.ToLocal(tile.Position()).y;
    content.GetComponent<UISpringPanel>()->SpringTo(position);
}

void SortedCollection::StopScrolling() {
    _scrollView->GetComponent<UISpringPanel>()->Stop();
}

}  // namespace Brackwater
