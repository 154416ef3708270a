/*
 * Lays out one category's tiles in a grid and writes their unlocked count into the header. The
 * group keeps the tiles in the order they were added and moves them under its grid, but destroys
 * them only on request.
 */
#include "meta/collection/screen/CardsGroupContainer.h"

namespace Brackwater {

UpgradeableCardContainer* FindTile(const Tiles& tiles, std::string_view universalKey) {
    for (UpgradeableCardContainer* tile : tiles) {
        // Each tile needs its card assigned before it enters such a list, as the card is used here
        // without a check.
        if (tile->AssignedCard()->UniversalKey() == universalKey) return tile;
    }
    return nullptr;
}

Card* CardsGroupContainer::GetCard(std::string_view universalKey) const {
    const UpgradeableCardContainer* tile = FindTile(_cards, universalKey);
    return tile ? tile->AssignedCard() : nullptr;
}

CardsGroupContainer& CardsGroupContainer::SetHeader(std::string text) {
    _lblHeader->SetText(std::move(text));
    return *this;
}

CardsGroupContainer& CardsGroupContainer::SetUnlockedText(int unlocked, int max) {
    _lblUnlocked->SetText(fmt::format("{}/{}", unlocked, max));
    return *this;
}

CardsGroupContainer& CardsGroupContainer::UpdateUnlockedCardsText() {
    // A tile without its tint counts as unlocked, so the tiles must be refreshed before they are
    // counted.
    const auto unlocked = std::ranges::count_if(_cards, [](const auto& tile) { return !tile->TintVisible(); });
    return SetUnlockedText(int(unlocked), int(_cards.size()));
}

CardsGroupContainer& CardsGroupContainer::AddCard(UpgradeableCardContainer& tile, bool reposition) {
    GetObject().SetActive(true);
    tile.GetObject().SetParent(&_grid->GetObject(), Keep::LocalPose);
    _cards.emplace_back(&tile);
    if (reposition) _grid->Reposition();
    return *this;
}

CardsGroupContainer& CardsGroupContainer::ClearCards(bool destroyTiles) {
    if (destroyTiles) {
        for (const UpgradeableCardContainer* tile : _cards) tile->GetObject().Destroy();
    }
    // Without `destroyTiles` the objects remain under the grid, and the caller has to destroy
    // them.
    _cards.clear();
    return *this;
}

CardsGroupContainer& CardsGroupContainer::Reposition(float width) {
    GetObject().SetActive(!_cards.empty());
    // A width of 600 with a minimum of 175 gives 3 columns of 200. A width of 100 still gets one
    // column, narrower than the minimum.
    _grid->columns = std::max(int(width / _minCellWidth), 1);
    _grid->cellSize.x = width / float(_grid->columns);
    _grid->Reposition();
    return *this;
}

}  // namespace Brackwater
