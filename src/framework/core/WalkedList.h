#pragma once

#include <utility>
#include <vector>

namespace Rookery::inline Core {

/// A list that is walked from its last entry to its first, and that the entries may change while they run. No entry
/// is visited twice or after its removal. An insertion below a walk's position costs the next entry its turn.
template <class T>
class WalkedList {
public:
    const std::vector<T>& Entries() const { return _entries; }

    void Insert(size_t index, T entry) { _entries.insert(_entries.begin() + index, std::move(entry)); }
    void Append(T entry) { _entries.push_back(std::move(entry)); }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (size_t index = _entries.size(); index-- > 0;) {
            if (!matches(_entries[index])) continue;
            _entries.erase(_entries.begin() + index);
            for (Cursor* cursor = _innermost; cursor; cursor = cursor->outer) {
                if (index < cursor->remaining) --cursor->remaining;
            }
        }
    }

    /// `visit` gets a copy of the entry, so an owning entry outlives its own removal.
    template <class F>
    void Walk(F visit) {
        Cursor cursor{_entries.size(), _innermost};
        _innermost = &cursor;
        while (cursor.remaining > 0) visit(T(_entries[--cursor.remaining]));
        _innermost = cursor.outer;
    }

private:
    struct Cursor {
        size_t remaining;
        Cursor* outer;
    };

    std::vector<T> _entries;
    Cursor* _innermost = nullptr;
};

}  // namespace Rookery::inline Core
