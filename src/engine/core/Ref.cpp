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
constinit uint32_t Handle::_noGeneration = 1;
constinit Handle::Slot Handle::_noSlot{nullptr, 0};
constinit uint32_t* Handle::_generations = &_noGeneration;
constinit Handle::Slot* Handle::_slots = &_noSlot;

Handle Handle::Acquire(Referable* target) {
    Handle handle;
    if (firstFreeSlot != 0) {
        handle._slot = firstFreeSlot;
        firstFreeSlot = _slots[firstFreeSlot].nextFree;
    } else {
        if (slotCount == slotCapacity) {
            slotCapacity = std::max(slotCapacity * 2, 4096u);
            auto* grownGenerations = new uint32_t[slotCapacity]{};
            auto* grownSlots = new Slot[slotCapacity]{};
            std::copy_n(_generations, slotCount, grownGenerations);
            std::copy_n(_slots, slotCount, grownSlots);
            if (_slots != &_noSlot) {
                delete[] _generations;
                delete[] _slots;
            }
            _generations = grownGenerations;
            _slots = grownSlots;
        }
        handle._slot = slotCount++;
    }
    _slots[handle._slot].target = target;
    handle._generation = _generations[handle._slot];
    ++liveCount;
    return handle;
}

void Handle::Release() const {
    _generations[_slot] = _generation + 1;
    _slots[_slot] = {nullptr, firstFreeSlot};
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
