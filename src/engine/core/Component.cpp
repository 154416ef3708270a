/*
 * Passes switching and removal on to the object store.
 */
#include "engine/core/Component.h"

#include "engine/core/ObjectStore.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    if (enabled == isEnabled) return;
    enabled = isEnabled;
    // Before creation, only the flag changes.
    if (_isCreated) ObjectStore::Refresh(*this);
}

void Component::DestroyComponent() {
    ObjectStore::Instance().Doom(*this);
}

}  // namespace Engine
