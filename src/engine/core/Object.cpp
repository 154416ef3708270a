/*
 * Implements the scene tree: the life, parenting, searches, transforms and components of an
 * object. Changes of activity or parent go through ObjectStore, which runs the callbacks, and
 * destruction is only queued there. World poses are cached: setters write the local pose and mark
 * the world pose stale, and the next read recomputes it from the parent's.
 */
#include "engine/core/Object.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/PerLaunch.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

struct DestructionTimer : Referable {};

/// An axis that is scaled to nothing cannot be undone; it is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = ObjectStore::Instance().MakeChild(std::move(name), parent ? *parent : Scenes::Active());
    ObjectStore::Refresh(object);
    return object;
}

// Runs no callbacks and does not unlink from the parent; ObjectStore::Delete does that first.
Object::~Object() {
    for (Object* child : _children) delete child;
    for (Component* component : _components) delete component;
}

void Object::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    ObjectStore::Refresh(*this);
}

void Object::Destroy() {
    if (_isTemplate) {
        Log::Error("The template '{}' cannot be destroyed.", Path());
    } else if (!std::exchange(_isDoomed, true)) {
        // The flag lets repeated calls queue the object just once; it is deleted later, in
        // ObjectStore::DestroyDoomed.
        ObjectStore::Instance().Doom(*this);
    }
}

void Object::DestroyAfter(float seconds) {
    // Not the object's own tween, or killing those would keep it alive, and completing them would end it early.
    Tween::Delay(&PerLaunch<DestructionTimer>(), seconds, {this, &Object::Destroy});
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &Root();
    if (parent == _parent) return;
    // Refuses to move a root, to close a loop by going below itself, and to mix live and template
    // objects.
    if (!_parent || parent->IsWithin(*this) || parent->_isTemplate != _isTemplate) {
        Log::Error("'{}' cannot become a child of '{}'.", Path(), parent->Path());
        return;
    }

    // The new local pose must be worked out while the old parent still defines the world pose. At
    // world x 10, under an unrotated parent at x 4 with scale 2, local x becomes 3.
    if (keep == Keep::WorldPose) {
        const Pose& world = WorldPose();
        _local = {parent->ToLocal(world.position), glm::normalize(glm::conjugate(parent->Rotation()) * world.rotation),
                  Unscale(world.scale, parent->WorldScale())};
    }
    Link(parent);
    // OnParentChanged comes before any callback that the new parent's active state causes.
    ObjectStore::NotifyParentChanged(*this);
    ObjectStore::Refresh(*this);
}

void Object::Link(Object* parent) {
    // SiblingIndex reads `_parent`, so the old link must go before the new one is set.
    if (_parent) _parent->_children.erase(_parent->_children.begin() + SiblingIndex());
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    MarkMoved();
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;

    // From the back: what is young is the most likely to move or go.
    const auto& siblings = _parent->_children;
    // For the middle one of three siblings the distance to rend is 2, and 2 - 1 gives index 1.
    return int(siblings.rend() - std::find(siblings.rbegin(), siblings.rend(), this)) - 1;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        // The first child of that name decides; later ones with the same name are not tried.
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
    std::vector<Object*> queue = _children;
    // Reading from the front while appending at the back visits the tree level by level; an index
    // survives the vector's growth.
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->_name == name) return object;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

Mat4 Object::WorldMatrix() const {
    const Pose& world = WorldPose();
    return Compose(world.position, world.rotation, world.scale);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse; normalising keeps rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Pose& world = WorldPose();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Pose& world = WorldPose();
    return Unscale(glm::conjugate(world.rotation) * (worldPoint - world.position), world.scale);
}

void Object::UpdateWorldPose() const {
    _world = _local;
    if (_parent) {
        // ToWorld brings the parent's cached pose up to date, so the next two lines may read its
        // `_world` directly.
        _world.position = _parent->ToWorld(_local.position);
        _world.rotation = _parent->_world.rotation * _local.rotation;
        _world.scale *= _parent->_world.scale;
        // Tells the parent's MarkMoved that it must walk its children.
        _parent->_hasFreshChild = true;
    }
    _isWorldStale = false;
}

// A fresh object has only fresh ancestors, since computing its pose refreshes them; so a stale one
// has nothing fresh below it and the walk can stop.
void Object::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(_isWorldStale, true)) return;

    // Most children of a moving unit are not read between its moves, and fetching each only to find it stale is what
    // made this walk dear.
    if (!std::exchange(_hasFreshChild, false)) return;
    for (Object* child : _children) child->MarkMoved();
}

Component& Object::AddComponent(const TypeInfo& type) {
    Component& component = ObjectStore::Attach(*this, type);
    ObjectStore::Refresh(component);
    return component;
}

Component* Object::GetComponent(const TypeInfo& type) const {
    for (Component* component : _components) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

bool Object::SendMessage(std::string_view method) {
    bool wasHeard = false;
    // By index, as a called method may add components and move the array.
    for (size_t i = 0; i < _components.size(); ++i) {
        void* self = dynamic_cast<void*>(_components[i]);
        const MemberInfo* member = _components[i]->GetType().FindMember(method, self);
        if (!member || !member->call) continue;
        member->call(self);
        wasHeard = true;
    }
    return wasHeard;
}

}  // namespace Engine
