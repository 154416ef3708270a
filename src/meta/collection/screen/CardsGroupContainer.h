#pragma once

#include "engine/ui/layout/UILayout.h"
#include "meta/collection/tiles/UpgradeableCardContainer.h"

namespace Brackwater {

using Tiles = std::vector<Ref<UpgradeableCardContainer>>;

/// The first tile of that card; null when there is none.
UpgradeableCardContainer* FindTile(const Tiles& tiles, std::string_view universalKey);

/// The tiles of one card category, under a header that counts the unlocked ones. Without tiles it takes no room.
class CardsGroupContainer : public Component {
public:
    const Tiles& Cards() const { return _cards; }
    CardCategory GetCardCategory() const { return _cardCategory; }
    Card* GetCard(std::string_view universalKey) const;

    CardsGroupContainer& SetHeader(std::string text);
    CardsGroupContainer& SetUnlockedText(int unlocked, int max);
    CardsGroupContainer& UpdateUnlockedCardsText();
    CardsGroupContainer& AddCard(UpgradeableCardContainer& tile, bool reposition = false);
    CardsGroupContainer& ClearCards(bool destroyTiles = false);

    /// Fills that width with as many columns as fit.
    CardsGroupContainer& Reposition(float width);

    DESCRIBE(CardsGroupContainer, Component, FIELDS(_lblHeader, _lblUnlocked, _grid, _cardCategory, _minCellWidth),
             PROPERTIES(Cards))

private:
    Ref<UILabel> _lblHeader;
    Ref<UILabel> _lblUnlocked;
    Ref<UIGrid> _grid;
    CardCategory _cardCategory = CardCategory::PowerUps;
    float _minCellWidth = 175;
    Tiles _cards;
};

}  // namespace Brackwater
