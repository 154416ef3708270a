/*
 * Keeps the triggers that are switched on and, at each step, compares what each one overlaps now
 * with what it overlapped at its last refresh. Exits are raised first, then enters and stays.
 * Contacts are matched by serial, so a collider switched off and on between steps leaves and
 * enters anew.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/PerLaunch.h"
#include "engine/physics/ColliderSet.h"

namespace Engine {
namespace {

constexpr LayerMask Touchable{Layer::Default, Layer::Obstacles, Layer::Units, Layer::Triggers};

bool IsHeard(const Collider& trigger) {
    return trigger.OnTriggerEnter.HasListeners() || trigger.OnTriggerStay.HasListeners() ||
           trigger.OnTriggerExit.HasListeners();
}

}  // namespace

void TriggerContacts::Add(Collider& trigger) {
    _triggers.push_back({trigger._serial, &trigger});
}

void TriggerContacts::Step() {
    // A trigger that was switched off and on again has a newer entry.
    const auto isStale = [](const Collider::Contact& entry) {
        return !entry.other || !entry.other->IsActiveAndEnabled() || entry.other->_serial != entry.serial;
    };
    std::erase_if(_triggers, isStale);

    // Listeners may add triggers, which wait for the next step.
    for (size_t i = 0, count = _triggers.size(); i < count; ++i) {
        // Checked again because a listener called earlier in this loop may have switched this
        // trigger off.
        if (!isStale(_triggers[i]) && IsHeard(*_triggers[i].other)) Refresh(*_triggers[i].other);
    }
}

void TriggerContacts::Refresh(Collider& trigger) {
    PerLaunch<ColliderSet>().Find(trigger.WorldVolume(), Touchable, _found);
    _now.clear();
    for (Collider* other : _found) {
        // Leaves out the trigger itself along with its object's other colliders.
        if (&other->GetObject() != &trigger.GetObject()) _now.push_back({other->_serial, other});
    }
    _before = trigger._contacts;
    // Stored before any listener runs: one that switches the trigger off clears these contacts,
    // and a later write would bring them back.
    trigger._contacts = _now;

    const auto holds = [](const std::vector<Collider::Contact>& contacts, const Collider::Contact& contact) {
        // Relies on `Find` returning colliders by rising serial, an order that both lists keep.
        return std::ranges::binary_search(contacts, contact.serial, {}, &Collider::Contact::serial);
    };
    for (const Collider::Contact& contact : _before) {
        if (trigger.IsActiveAndEnabled() && contact.other && !holds(_now, contact)) {
            trigger.OnTriggerExit(*contact.other);
        }
    }
    for (const Collider::Contact& contact : _now) {
        // An earlier listener may have switched off either side.
        if (!trigger.IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) continue;
        (holds(_before, contact) ? trigger.OnTriggerStay : trigger.OnTriggerEnter)(*contact.other);
    }
}

}  // namespace Engine
