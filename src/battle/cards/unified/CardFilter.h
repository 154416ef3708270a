#pragma once

#include "battle/units/matching/UnitsMatchRules.h"

namespace Brackwater {

enum class MessageKind { None, DragToUnit, DragToEmptySpace, DragToHuman, CardWasEaten };
DESCRIBE_ENUM(MessageKind, None, DragToUnit, DragToEmptySpace, DragToHuman, CardWasEaten)

/// Describes units that a data-driven card must not touch, and what happens when that leaves it no target.
/// The whitelist says what they are and the blacklist carves out exceptions; with both empty it describes every unit.
class CardFilter {
public:
    bool IsDamageableDisallowed(IDamageable& damageable) const;
    void ShowMessage() const;

    MessageKind GetMessageKind() const { return _message; }
    bool DestroyCard() const { return _destroyCard; }

    DESCRIBE(CardFilter, void, FIELDS(_message, _destroyCard, _unitsWhitelist, _unitsBlacklist))

private:
    MessageKind _message = MessageKind::None;
    bool _destroyCard = false;
    UnitsWhitelist _unitsWhitelist;
    UnitsBlacklist _unitsBlacklist;
};

}  // namespace Brackwater
