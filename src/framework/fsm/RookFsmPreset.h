#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Fsm {

struct StateItem {
    std::string name;
    Ref<Object> prefab;  // with a `RookFsmState` on its root
    Vec2 position{0};    // in a drawing of the machine
    bool isDefault = false;

    DESCRIBE(StateItem, void, FIELDS(name, prefab, position, isDefault))
};

struct TransitionItem {
    int fromStateIndex = 0;
    int toStateIndex = 0;

    bool operator==(const TransitionItem&) const = default;

    DESCRIBE(TransitionItem, void, FIELDS(fromStateIndex, toStateIndex))
};

enum class PropKind { Bool, Int, Float, Trigger };
DESCRIBE_ENUM(PropKind, Bool, Int, Float, Trigger)

struct PropItem {
    std::string name;
    PropKind kind = PropKind::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;

    DESCRIBE(PropItem, void, FIELDS(name, kind, boolValue, intValue, floatValue))
};

/// The states of a machine and the transitions between them. The properties are for the states to read.
class RookFsmPreset : public Asset {
public:
    std::vector<StateItem> states;
    std::vector<TransitionItem> transitions;
    std::vector<PropItem> properties;

    DESCRIBE(RookFsmPreset, Asset, FIELDS(states, transitions, properties))
};

}  // namespace Rookery::inline Fsm
