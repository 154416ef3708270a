/*
 * Tests one unit against two rule lists, and turns the filter's message kind into a tip on screen.
 */
#include "battle/cards/unified/CardFilter.h"

#include "battle/cards/CardHelpers.h"

namespace Brackwater {

bool CardFilter::IsDamageableDisallowed(IDamageable& damageable) const {
    // For a unit that the whitelist describes but the blacklist excepts, the second test is false,
    // so it stays a target.
    return _unitsWhitelist.IsUnitAllowed(damageable) && _unitsBlacklist.IsUnitAllowed(damageable);
}

void CardFilter::ShowMessage() const {
    switch (_message) {
        case MessageKind::DragToUnit: return CardHelpers::ShowAimTip();
        case MessageKind::DragToEmptySpace: return CardHelpers::ShowEmptySpaceTip();
        case MessageKind::DragToHuman: return CardHelpers::ShowDragToHumanUnitTip();
        case MessageKind::CardWasEaten: return CardHelpers::ShowCardWasEatenTip();
        case MessageKind::None: return;
    }
}

}  // namespace Brackwater
