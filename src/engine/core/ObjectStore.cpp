/*
 * Owns the object trees of a launch and runs their life cycle. Making and attaching are silent;
 * Refresh then works out who is active and runs the creation, enable and disable callbacks. Doom
 * only queues, and DestroyDoomed later runs the last callbacks and deletes.
 */
#include "engine/core/ObjectStore.h"

#include "engine/core/ComponentSteps.h"
#include "engine/core/PerLaunch.h"

namespace Engine {

ObjectStore& ObjectStore::Instance() {
    return PerLaunch<ObjectStore>();
}

ObjectStore::~ObjectStore() {
    Clear();
}

void ObjectStore::Clear() {
    for (Object* root : std::exchange(_sceneRoots, {})) delete root;
    for (Object* root : std::exchange(_templateRoots, {})) delete root;
}

Object& ObjectStore::MakeRoot(std::string name, RootKind kind) {
    auto* root = new Object();
    root->_id = ++_lastId;
    root->_name = std::move(name);
    root->_isTemplate = kind == RootKind::Template;
    (root->_isTemplate ? _templateRoots : _sceneRoots).push_back(root);
    return *root;
}

// The child inherits its parent's template status and stays inactive until Refresh, which leaves
// time to fill it.
Object& ObjectStore::MakeChild(std::string name, Object& parent) {
    auto* child = new Object();
    child->_id = ++_lastId;
    child->_name = std::move(name);
    child->_isTemplate = parent._isTemplate;
    child->Link(&parent);
    return *child;
}

Component& ObjectStore::Attach(Object& object, const TypeInfo& type) {
    auto* component = static_cast<Component*>(type.create());
    component->_object = &object;
    component->_type = &type;
    object._components.push_back(component);
    return *component;
}

void ObjectStore::Refresh(Object& object) {
    // All flags first, so that every callback sees the tree as it will be.
    std::vector<Component*> affected;
    UpdateActiveFlags(object, affected);
    // These pointers stay good when a callback destroys something, as Doom only queues it.
    for (Component* component : affected) Refresh(*component);
}

void ObjectStore::UpdateActiveFlags(Object& object, std::vector<Component*>& affected) {
    const bool isActive = object._isActiveSelf && !object._isTemplate && !object._isDying &&
                          (!object._parent || object._parent->_isActive);
    // With no change here nothing below can change either, so a branch that is itself switched off
    // is skipped when its parent comes on.
    if (isActive == object._isActive) return;

    object._isActive = isActive;
    if (!isActive) ++object._timesSwitchedOff;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (Object* child : object._children) UpdateActiveFlags(*child, affected);
}

void ObjectStore::Refresh(Component& component) {
    if (component._object->_isActive && !component._isCreated) {
        // Set before the call, as OnCreate may lead back here and must not run twice.
        component._isCreated = true;
        component.OnCreate();
    }

    // Read after OnCreate, which may have switched the component or its object off.
    const bool shouldRun = component._object->_isActive && component.enabled;
    if (shouldRun == component._isRunning) return;
    component._isRunning = shouldRun;
    if (shouldRun) {
        ComponentSteps::Instance().Add(component);
        component.OnEnable();
    } else {
        ComponentSteps::Instance().Remove(component);
        component.OnDisable();
    }
}

void ObjectStore::NotifyParentChanged(Object& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (object._components[i]->_isCreated) object._components[i]->OnParentChanged();
    }
    for (size_t i = 0; i < object._children.size(); ++i) NotifyParentChanged(*object._children[i]);
}

std::vector<Component*> ObjectStore::CreatedComponents() const {
    std::vector<Component*> created;
    // Templates are left out: they are never active, so their components never get OnCreate.
    for (Object* root : _sceneRoots) {
        for (Component* component : root->GetComponentsInChildren<Component>(Include::Inactive)) {
            if (component->_isCreated) created.push_back(component);
        }
    }
    return created;
}

void ObjectStore::Doom(Object& object) {
    _doomedObjects.emplace_back(&object);
}

void ObjectStore::Doom(Component& component) {
    _doomedComponents.emplace_back(&component);
}

void ObjectStore::DestroyDoomed() {
    // The last callbacks may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        DestroyDoomedComponents();
        DestroyDoomedObjects();
    }
}

void ObjectStore::DestroyDoomedComponents() {
    // Taking the list first sends what these callbacks doom to a new one, for the next pass of
    // DestroyDoomed.
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
        Component* component = doomed;
        if (!component) continue;
        component->SetEnabled(false);
        if (component->_isCreated) component->OnDestroy();
        // Whatever OnDestroy did, no step may keep a pointer to a component about to be deleted.
        ComponentSteps::Instance().Remove(*component);
        std::erase(component->_object->_components, component);
        delete component;
    }
}

void ObjectStore::DestroyDoomedObjects() {
    std::vector<Object*> dying;
    const auto condemn = [&](Object& object) {
        // Each object enters `dying` once, even if both it and its parent were doomed.
        if (!std::exchange(object._isDying, true)) dying.push_back(&object);
    };
    for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
        if (doomed) doomed->Visit(condemn);
    }

    // Works in rounds: if three objects retire and a callback adds a child below one, `dying`
    // grows to four and the next round retires only the fourth. It ends when a round adds none.
    for (size_t retired = 0; retired < dying.size();) {
        for (const size_t end = dying.size(); retired < end; ++retired) Retire(*dying[retired]);

        // What those callbacks put under a dying object goes with it.
        for (size_t i = 0; i < retired; ++i) {
            for (Object* child : dying[i]->_children) {
                if (!child->_isDying) child->Visit(condemn);
            }
        }
    }

    // Only the tops are left, since ~Object deletes what is below; deleting a child as well would
    // free it twice.
    std::erase_if(dying, [](const Object* object) { return object->_parent && object->_parent->_isDying; });
    Delete(dying);
}

void ObjectStore::Retire(Object& object) {
    // `_isDying` makes the object count as inactive, so OnDisable runs on it and on all below
    // before the OnDestroy calls here.
    Refresh(object);
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (object._components[i]->_isCreated) object._components[i]->OnDestroy();
    }
}

void ObjectStore::Delete(std::span<Object* const> tops) {
    // Each parent and the scenes let go of their dying children in one pass, not in one pass each: a poison can kill
    // thousands of units that share a parent in one frame.
    const auto isDying = [](const Object* object) { return object->_isDying; };
    std::erase_if(_sceneRoots, isDying);
    std::vector<Object*> parents;
    for (Object* top : tops) {
        if (Object* parent = std::exchange(top->_parent, nullptr)) parents.push_back(parent);
    }
    // Siblings name the same parent; sorting brings equal pointers together so that unique leaves
    // each once.
    std::ranges::sort(parents);
    parents.erase(std::ranges::unique(parents).begin(), parents.end());
    for (Object* parent : parents) std::erase_if(parent->_children, isDying);
    // Last, because the passes above still read `_isDying` from these objects.
    for (Object* top : tops) delete top;
}

}  // namespace Engine
