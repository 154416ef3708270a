#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Tells each trigger, at every physics step, what has entered it, stayed and left. Only the engine uses it.
class TriggerContacts {
public:
    void Add(Collider& trigger);
    void Step();

private:
    void Refresh(Collider& trigger);

    std::vector<Collider::Contact> _triggers;
    std::vector<Collider*> _found;
    std::vector<Collider::Contact> _before;
    std::vector<Collider::Contact> _now;
};

}  // namespace Engine
