#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Census.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constinit uint32_t slotCount = 1;
constinit uint32_t slotCapacity = 1;
constinit uint32_t firstFreeSlot = 0;
constinit size_t liveCount = 0;

}  // namespace

// Slot 0 is never handed out and never at generation 0, so the default handle is dead without a test of its own. The
// table needs no constructor and is never freed, so statics may hold and be `Referable`s.
constinit Handle::Slot Handle::_noSlot{nullptr, 1, 0};
constinit Handle::Slot* Handle::_slots = &_noSlot;

Handle Handle::Acquire(Referable* target) {
    Handle handle;
    if (firstFreeSlot != 0) {
        handle._slot = firstFreeSlot;
        firstFreeSlot = _slots[firstFreeSlot].nextFree;
    } else {
        if (slotCount == slotCapacity) {
            slotCapacity = std::max(slotCapacity * 2, 4096u);
            Slot* grown = new Slot[slotCapacity]{};
            std::copy_n(_slots, slotCount, grown);
            if (_slots != &_noSlot) delete[] _slots;
            _slots = grown;
        }
        handle._slot = slotCount++;
    }
    _slots[handle._slot].target = target;
    handle._generation = _slots[handle._slot].generation;
    ++liveCount;
    return handle;
}

void Handle::Release() const {
    _slots[_slot] = {nullptr, _generation + 1, firstFreeSlot};
    firstFreeSlot = _slot;
    --liveCount;
}

size_t LiveReferableCount() {
    return liveCount;
}

void RefBase::MoveTo(Referable& twin) {
    const auto offset = static_cast<char*>(_address) - reinterpret_cast<char*>(_handle.Get());
    Bind(twin, reinterpret_cast<char*>(&twin) + offset);
}

void RefBase::FailOnNull(const char* where) {
    Log::Error("An empty reference was followed in {}", where);
    std::abort();
}

}  // namespace Engine
