/*
 * Carries out an entity's component removals and its entry to and exit from the engine, and tells
 * listeners of each.
 */
#include "framework/entities/RookEntity.h"

#include "framework/entities/RookNodes.h"

namespace Rookery::inline Core {

Component& RookEntity::Remove(Component& component) {
    DestroyComponent(component);
    // Reads the type after the destroy call, so an override of `DestroyComponent` must leave the
    // component alive until then.
    EventComponentRemoved(*this, component.GetType());
    return component;
}

void RookEntity::OnAddedToEngine() {
    // Set before the event, so that handlers see the new state.
    _isAddedToEngine = true;
    EventEntityAddedToEngine(*this);
}

void RookEntity::OnRemovedFromEngine() {
    _isAddedToEngine = false;
    EventEntityRemovedFromEngine(*this);
}

void RookEntity::OnDestroy() {
    RookEngine::RemoveEntity(*this);
}

}  // namespace Rookery::inline Core
