#pragma once

#include <array>

#include "battle/units/IDamageable.h"
#include "battle/units/targeting/PointTree.h"
#include "framework/core/OrderedSet.h"

namespace Brackwater {

class Unit;

/// Finds an attacker's nearest target without looking at them all. Of equally near ones it gives the earliest: the
/// foes before those of no side, each in order of joining.
///
/// It takes the targets' places at a frame's first search, so a frame without one costs nothing.
class TargetIndex {
public:
    TargetIndex(const OrderedRefs<IDamageable>& foes, const OrderedRefs<IDamageable>& neutrals)
        : _lists{&foes, &neutrals} {}

    /// The nearest of that type, `Default` standing for any, that is not immune to the attacker; or null.
    IDamageable* FindNearest(Unit& attacker, UnitType type);

private:
    /// Targets of one type and key, which the catalogue's multipliers treat alike.
    struct Group {
        UnitType type;
        Symbol key;
        IDamageable* sample = nullptr;  // null while the group is empty
        PointTree places;
    };

    struct Target {
        Ref<IDamageable> damageable;
        const OrderedRefs<IDamageable>* list;
    };

    void Refresh();
    Group& GroupOf(const IDamageable& target);

    std::array<const OrderedRefs<IDamageable>*, 2> _lists;
    std::vector<Target> _targets;  // by rank
    std::vector<Group> _groups;
    int64_t _frame = -1;
    int64_t _additions = 0;
};

}  // namespace Brackwater
