#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

/// A set of `Ref`s or shared pointers, in the order in which they were added. A member is found without a scan, and
/// leaves a gap that is closed when the members are next read, so that the thousands of deaths a poison can bring in
/// one frame cost one pass, not one each.
template <class Item>
class OrderedSet {
public:
    const std::vector<Item>& Items() const {
        CloseGaps();
        return _items;
    }
    int Count() const { return static_cast<int>(_items.size() - _gaps); }

    /// The earliest member, or null. Cheap also while members leave from the front one by one.
    const Item* First() const {
        while (_firstKept < _serials.size() && _serials[_firstKept] < 0) ++_firstKept;
        return _firstKept < _items.size() ? &_items[_firstKept] : nullptr;
    }
    bool IsEmpty() const { return Count() == 0; }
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
        const auto place = std::ranges::lower_bound(_serials, entry.mapped(), {}, Unsigned);
        *place = -*place;
        _items[place - _serials.begin()] = {};
        ++_gaps;
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate isToGo) {
        CloseGaps();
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

    /// A serial is negated where its member has left, and so stays in order for the search.
    static int64_t Unsigned(int64_t serial) { return serial < 0 ? -serial : serial; }

    void CloseGaps() const {
        if (_gaps == 0) return;
        size_t kept = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            if (_serials[i] < 0) continue;
            _items[kept] = std::move(_items[i]);
            _serials[kept++] = _serials[i];
        }
        _items.resize(kept);
        _serials.resize(kept);
        _gaps = 0;
        _firstKept = 0;
    }

    mutable std::vector<Item> _items;
    mutable std::vector<int64_t> _serials;  // beside `_items`, and so sorted; negated where a member has left
    mutable size_t _gaps = 0;
    mutable size_t _firstKept = 0;  // all before it have left
    std::unordered_map<uint64_t, int64_t> _serialByKey;
    int64_t _lastSerial = 0;
};

template <class T>
using OrderedRefs = OrderedSet<Ref<T>>;

}  // namespace Rookery::inline Core
