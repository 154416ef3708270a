#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

/// A set of `Ref`s or shared pointers, in the order in which they were added. A member is found without a scan, which
/// keeps the deaths in a big army cheap.
template <class Item>
class OrderedSet {
public:
    const std::vector<Item>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool Contains(const Item& item) const { return _serialByKey.contains(KeyOf(item)); }

    /// Rises with every addition.
    int64_t LastSerial() const { return _lastSerial; }

    /// Nothing for a member.
    void Add(const Item& item) {
        if (!_serialByKey.emplace(KeyOf(item), _lastSerial + 1).second) return;
        _items.push_back(item);
        _serials.push_back(++_lastSerial);
    }

    /// False when it was no member.
    bool Remove(const Item& item) {
        const auto entry = _serialByKey.extract(KeyOf(item));
        if (!entry) return false;
        const auto place = std::ranges::lower_bound(_serials, entry.mapped());
        _items.erase(_items.begin() + (place - _serials.begin()));
        _serials.erase(place);
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate isToGo) {
        for (int i = Count() - 1; i >= 0; --i) {
            if (isToGo(_items[i])) Remove(_items[i]);
        }
    }

private:
    static uint64_t KeyOf(const RefBase& item) { return item.GetHandle().Key(); }

    template <class T>
    static uint64_t KeyOf(const std::shared_ptr<T>& item) {
        return reinterpret_cast<uintptr_t>(item.get());
    }

    std::vector<Item> _items;
    std::vector<int64_t> _serials;  // beside `_items`, and so sorted
    std::unordered_map<uint64_t, int64_t> _serialByKey;
    int64_t _lastSerial = 0;
};

template <class T>
using OrderedRefs = OrderedSet<Ref<T>>;

}  // namespace Rookery::inline Core
