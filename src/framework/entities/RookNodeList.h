#pragma once

#include <memory>
#include <tuple>

#include "framework/core/ChangeQueue.h"
#include "framework/core/OrderedSet.h"
#include "framework/entities/RookEntity.h"

namespace Rookery::inline Core {

/// A view of an entity that has all of these components. A node type is this, or derives from it:
///
///     struct UnitNode : RookNode<Unit> {};
template <class... Components>
struct RookNode {
    Ref<RookEntity> Entity;

    template <class T>
    T& Get() const {
        return *std::get<Ref<T>>(_components);
    }
    auto& Component1() const { return *std::get<0>(_components); }
    auto& Component2() const { return *std::get<1>(_components); }
    auto& Component3() const { return *std::get<2>(_components); }
    auto& Component4() const { return *std::get<3>(_components); }
    auto& Component5() const { return *std::get<4>(_components); }
    auto& Component6() const { return *std::get<5>(_components); }

    static bool Accepts(const RookEntity& entity) { return (entity.Has<Components>() && ...); }
    static bool Requires(const TypeInfo& type) {
        return (type.IsA(TypeOf<RookEntity>()) || ... || type.IsA(TypeOf<Components>()));
    }

    void Bind(RookEntity& entity) {
        Entity = &entity;
        _components = {entity.Get<Components>()...};
    }

private:
    std::tuple<Ref<Components>...> _components;
};

/// The live list of the nodes of one type, in the order they joined. Walk it from the last index down wherever the
/// current node may leave. Its events are raised before the list changes.
template <class T>
class RookNodeList : public Referable {
public:
    using Node = std::shared_ptr<T>;

    Event<T&> EventNodeAdded;
    Event<T&> EventNodeRemoved;

    int Count() const { return _nodes.Count(); }
    T& operator[](int index) const { return *_nodes.Items()[index]; }

    void Add(Node node) {
        if (_changes.Defer(PendingChange::Add, node)) return;
        EventNodeAdded(*node);
        _nodes.Add(node);
    }

    void Remove(Node node) {
        if (_changes.Defer(PendingChange::Remove, node) || !_nodes.Contains(node)) return;
        EventNodeRemoved(*node);
        _nodes.Remove(node);
    }

    /// While locked, additions and removals are queued.
    void Lock() { _changes.Lock(); }
    void Unlock() {
        _changes.Unlock([this](Node node) { Add(std::move(node)); }, [this](Node node) { Remove(std::move(node)); });
    }
    bool IsLocked() const { return _changes.IsLocked(); }

private:
    OrderedSet<Node> _nodes;
    ChangeQueue<Node> _changes;
};

/// Spare nodes.
template <class T>
class RookNodePool {
public:
    /// A spare that a locked list still holds is not handed out again.
    std::shared_ptr<T> Get() {
        if (_availList.empty() || _availList.back().use_count() > 1) return std::make_shared<T>();
        std::shared_ptr<T> node = std::move(_availList.back());
        _availList.pop_back();
        return node;
    }

    void Add(std::shared_ptr<T> node) { _availList.push_back(std::move(node)); }

private:
    std::vector<std::shared_ptr<T>> _availList;
};

}  // namespace Rookery::inline Core
