/*
 * Clones a card under a parent, clears the clone's own offset, rotation and depth, and shows its
 * quantity label only if a number was passed; 0 counts as one.
 */
#include "meta/collection/CardPreview.h"

#include "battle/cards/Card.h"
#include "engine/core/Instantiate.h"

namespace Brackwater {

Card& CreateCardPreview(const Card& card, Object& parent, std::optional<int> quantity) {
    Card& copy = Instantiate(card, &parent);
    copy.GetObject().SetLocalPosition({});
    copy.GetObject().SetLocalRotation(NoRotation);
    copy.SetElementsDepth(0);
    copy.Deactivate();
    copy.SetQuantityTextVisible(quantity.has_value());
    if (quantity) copy.SetQuantityText(*quantity);
    return copy;
}

}  // namespace Brackwater
