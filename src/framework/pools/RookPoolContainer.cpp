#include "framework/pools/RookPoolContainer.h"

#include "engine/core/Instantiate.h"
#include "framework/log/A.h"

namespace Rookery::inline Pools {

RookPoolable& RookPoolable::OnExtracted(Action callback) {
    _extractedCallback = std::move(callback);
    return *this;
}

RookPoolable& RookPoolable::OnReturned(Action callback) {
    _returnedCallback = std::move(callback);
    return *this;
}

RookPoolable& RookPoolable::ReturnToPool() {
    if (_pool) {
        _pool->Add(this);
    } else {
        const std::string& name = GetObject().Name();
        A::Editor::Warning(fmt::format("Object `{}` is not polled and trying to returning to the pool.", name), name);
    }
    return *this;
}

void RookPoolable::MarkExtracted() {
    _isSpare = false;
    _extractedCallback.CallOnce();
    EventExtractedFromPool();
    GetObject().SetActive(!_isSpare);  // A listener may have sent it straight back.
}

void RookPoolable::MarkReturned() {
    _isSpare = true;
    _returnedCallback.CallOnce();
    EventPlacedToPool();
    GetObject().SetActive(false);
}

RookPoolContainer::RookPoolContainer(const RookPoolItem& item, Object* parent) : _item(item), _parent(parent) {
    for (int i = 0; i < item.initialSize; ++i) {
        if (!AddNew()) break;
    }
}

RookPoolable* RookPoolContainer::Get() {
    RookPoolable* poolable = Top();
    if (poolable) {
        _objects.pop_back();
    } else if (_item.isGrow && (!_item.isLimitCapacity || _growCount < _item.maxCapacity)) {
        poolable = Populate();
    }
    if (poolable) poolable->MarkExtracted();
    return poolable;
}

void RookPoolContainer::Add(RookPoolable* poolable) {
    if (!poolable) return A::Editor::Warning("Can't add object into pool because it is null!");
    if (poolable->_isSpare) return;
    poolable->MarkReturned();
    _objects.emplace_back(poolable);
}

RookPoolable* RookPoolContainer::Top() {
    while (!_objects.empty() && (!_objects.back() || _objects.back()->GetObject().IsDoomed())) _objects.pop_back();
    return _objects.empty() ? nullptr : _objects.back().Get();
}

RookPoolable* RookPoolContainer::Populate() {
    const RookPoolable* original = _item.prefab->GetComponent<RookPoolable>();
    if (!original) {
        A::Editor::Warning(fmt::format("Component `RookPoolable` not found for the prefab `{}`.", Name()));
        return nullptr;
    }
    ++_growCount;
    RookPoolable& poolable = Instantiate(*original);
    poolable._pool = this;
    poolable.GetObject().SetParent(_parent);
    return &poolable;
}

bool RookPoolContainer::AddNew() {
    RookPoolable* poolable = Populate();
    if (poolable) Add(poolable);
    return poolable != nullptr;
}

}  // namespace Rookery::inline Pools
