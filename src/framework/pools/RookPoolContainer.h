#pragma once

#include "engine/core/Component.h"
#include "framework/pools/RookPoolPreset.h"

namespace Rookery::inline Pools {

class RookPoolContainer;

/// Marks an object that can be pooled. The object is on while it is out, and off while it is spare.
class RookPoolable : public Component {
public:
    Event<> EventExtractedFromPool;
    Event<> EventPlacedToPool;

    /// Each runs once.
    RookPoolable& OnExtracted(Action callback);
    RookPoolable& OnReturned(Action callback);

    RookPoolContainer* Pool() const { return _pool; }

    /// Does nothing for an object that is in its pool already.
    RookPoolable& ReturnToPool();

    DESCRIBE(RookPoolable, Component, METHODS(ReturnToPool))

private:
    friend class RookPoolContainer;

    void MarkExtracted();
    void MarkReturned();

    Action _extractedCallback;
    Action _returnedCallback;
    Ref<RookPoolContainer> _pool;
    bool _isSpare = false;
};

/// The spare copies of one template. The one returned last comes out first.
class RookPoolContainer : public Referable {
public:
    RookPoolContainer(const RookPoolItem& item, Object* parent);

    /// That of the template.
    const std::string& Name() const { return _item.prefab->Name(); }

    /// How many objects it has made.
    int GrowCount() const { return _growCount; }

    /// Null when there is no spare and the pool may not grow.
    RookPoolable* Get();
    void Add(RookPoolable* poolable);

    template <class T>
    T* Get() {
        const RookPoolable* poolable = Get();
        return poolable ? poolable->GetComponent<T>() : nullptr;
    }

    /// Looks at a spare, and makes one if there is none, whatever the limits.
    template <class T>
    bool Has() {
        if (!Top()) AddNew();
        return Top() && Top()->GetComponent<T>();
    }

private:
    RookPoolable* Top();
    RookPoolable* Populate();
    bool AddNew();

    RookPoolItem _item;
    Ref<Object> _parent;
    std::vector<Ref<RookPoolable>> _objects;
    int _growCount = 0;
};

}  // namespace Rookery::inline Pools
