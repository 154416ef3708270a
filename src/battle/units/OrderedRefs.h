#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A set of references in the order in which they were added. A member is found without a scan, which keeps the deaths
/// in a big army cheap.
template <class T>
class OrderedRefs {
public:
    const std::vector<Ref<T>>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool Contains(Ref<T> item) const { return _serialByKey.contains(KeyOf(item)); }

    /// Rises with every addition.
    int64_t LastSerial() const { return _lastSerial; }

    /// Nothing for a member.
    void Add(Ref<T> item) {
        if (!_serialByKey.emplace(KeyOf(item), _lastSerial + 1).second) return;
        _items.push_back(item);
        _serials.push_back(++_lastSerial);
    }

    /// False when it was no member.
    bool Remove(Ref<T> item) {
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
    static uint64_t KeyOf(const Ref<T>& item) { return item.GetHandle().Key(); }

    std::vector<Ref<T>> _items;
    std::vector<int64_t> _serials;  // beside `_items`, and so sorted
    std::unordered_map<uint64_t, int64_t> _serialByKey;
    int64_t _lastSerial = 0;
};

}  // namespace Brackwater
