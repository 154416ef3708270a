#pragma once

#include <unordered_map>

#include "engine/core/PerLaunch.h"
#include "framework/entities/RookNodeList.h"

namespace Rookery::inline Core {

class IFamily : public Referable {
public:
    virtual void ComponentAdded(RookEntity& entity, const TypeInfo& type) = 0;
    virtual void ComponentRemoved(RookEntity& entity, const TypeInfo& type) = 0;
    virtual void EntityAdded(RookEntity& entity) = 0;
    virtual void EntityRemoved(RookEntity& entity) = 0;
};

/// Keeps one node of type `T` for each entity in the engine that has the node's components.
template <class T>
class RookFamily : public IFamily {
public:
    RookNodeList<T>& Nodes() { return _nodes; }

    void ComponentAdded(RookEntity& entity, const TypeInfo&) override { EntityAdded(entity); }

    void ComponentRemoved(RookEntity& entity, const TypeInfo& type) override {
        if (T::Requires(type)) EntityRemoved(entity);
    }

    void EntityAdded(RookEntity& entity) override {
        if (!T::Accepts(entity) || _entities.contains(entity.GetHandle().Key())) return;
        const std::shared_ptr<T> node = _pool.Get();
        _entities[entity.GetHandle().Key()] = node;
        node->Bind(entity);
        _nodes.Add(node);
    }

    void EntityRemoved(RookEntity& entity) override {
        const auto member = _entities.extract(entity.GetHandle().Key());
        if (!member) return;
        _nodes.Remove(member.mapped());
        _pool.Add(member.mapped());
    }

private:
    RookNodeList<T> _nodes;
    std::unordered_map<uint64_t, std::shared_ptr<T>> _entities;
    RookNodePool<T> _pool;
};

namespace RookEngine {

/// Adding an entity that is in the engine, or removing one that is not, does nothing.
void AddEntity(RookEntity& entity);
void RemoveEntity(RookEntity& entity);
void AddEntity(Object& object, bool includeChildren);

/// Adds the entities below an object, depth first, leaving out all that is switched off.
void AddEntitiesFromHierarchy(Object& parent);
void AddEntitiesFromHierarchy(std::string_view name);

/// Removes the entities below an object, whether switched on or off.
void RemoveEntitiesFromHierarchy(Object& parent);
void RemoveEntitiesFromHierarchy(std::string_view name);

/// Offers the family every entity, present and future.
void AddFamily(IFamily& family);

/// The same list at every call.
template <class T>
RookNodeList<T>& GetNodes() {
    auto& family = PerLaunch<std::unique_ptr<RookFamily<T>>>();
    if (!family) {
        family = std::make_unique<RookFamily<T>>();
        AddFamily(*family);
    }
    return family->Nodes();
}

/// Drops the list; the next `GetNodes` builds a new one.
template <class T>
void ReleaseNodes(RookNodeList<T>&) {
    PerLaunch<std::unique_ptr<RookFamily<T>>>().reset();
}

}  // namespace RookEngine
}  // namespace Rookery::inline Core
