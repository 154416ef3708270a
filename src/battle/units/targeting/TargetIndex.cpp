/*
 * Keeps the targets of two lists in one tree per unit type and catalogue key, so that immunity is
 * tested once for a whole group. A search first rebuilds the trees if the frame or the lists'
 * serials have changed, then queries each group that fits. A rank is an index into `_targets` and
 * leads from a tree's match back to its target.
 */
#include "battle/units/targeting/TargetIndex.h"

#include "battle/units/Unit.h"
#include "engine/core/Time.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/catalogue/EntityData.h"

namespace Brackwater {

IDamageable* TargetIndex::FindNearest(Unit& attacker, UnitType type) {
    Refresh();

    // A target can die, or change sides, between two searches of one frame.
    const auto isCandidate = [&](int rank) {
        const Target& target = _targets[rank];
        return target.damageable != &attacker && target.list->Contains(target.damageable);
    };

    // Shared by the groups, so a near find in one prunes the next, and ties go to the lower rank
    // whatever the group order.
    PointTree::Match best;
    for (Group& group : _groups) {
        if (!group.sample || (type != UnitType::Default && group.type != type)) continue;
        if (Catalogue().GetDamageMultiplier(attacker, *group.sample) == ImmuneMultiplier) continue;
        group.places.FindNearest(attacker.Position(), best, isCandidate);
    }
    return best.IsFound() ? _targets[best.rank].damageable.Get() : nullptr;
}

void TargetIndex::Refresh() {
    const int64_t additions = _lists[0]->LastSerial() + _lists[1]->LastSerial();
    if (_frame == Time::Frame() && _additions == additions) return;
    _frame = Time::Frame();
    _additions = additions;

    _targets.clear();
    for (Group& group : _groups) {
        // The groups stay, with their trees' memory; a null sample makes searches skip those that
        // get no target this time.
        group.sample = nullptr;
        group.places.Clear();
    }
    for (const OrderedRefs<IDamageable>* list : _lists) {
        for (const Ref<IDamageable>& target : list->Items()) {
            if (!target) continue;
            Group& group = GroupOf(*target);
            group.sample = target;
            // The rank is the index that the push below fills: three foes get 0 to 2, the first
            // neutral 3.
            group.places.Add(target->AsComponent().Position(), static_cast<int>(_targets.size()));
            _targets.push_back({target, list});
        }
    }
}

TargetIndex::Group& TargetIndex::GroupOf(const IDamageable& target) {
    const UnitType type = target.GetUnitType();
    const EntityData* entity = target.GetEntityData();
    const Symbol key = entity ? entity->universalKey : Symbol();
    for (Group& group : _groups) {
        if (group.type == type && group.key == key) return group;
    }
    return _groups.emplace_back(Group{type, key});
}

}  // namespace Brackwater
