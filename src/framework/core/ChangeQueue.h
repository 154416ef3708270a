#pragma once

#include <utility>
#include <vector>

namespace Rookery::inline Core {

enum class PendingChange { Add, Remove };

/// A lock that counts, and the additions and removals that wait for it to open.
template <class T>
class ChangeQueue {
public:
    bool IsLocked() const { return _lockCount > 0; }
    void Lock() { ++_lockCount; }

    /// Queues the change if locked; false when the caller is to make it now.
    bool Defer(PendingChange change, const T& item) {
        if (IsLocked()) _pending.emplace_back(item, change);
        return IsLocked();
    }

    /// The last unlock hands the queued changes over, oldest first.
    template <class Add, class Remove>
    void Unlock(Add add, Remove remove) {
        if (IsLocked() && --_lockCount > 0) return;
        for (auto& [item, change] : std::exchange(_pending, {})) {
            if (change == PendingChange::Add) {
                add(std::move(item));
            } else {
                remove(std::move(item));
            }
        }
    }

private:
    int _lockCount = 0;
    std::vector<std::pair<T, PendingChange>> _pending;
};

}  // namespace Rookery::inline Core
